/*
 * Demangles a type's name, cuts it down to the bare class name and remembers the result for later
 * calls.
 */
#include "engine/core/class_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

std::string readableName(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    // Template arguments go first, as they may hold colons too: `a::Box<b::Item>` becomes
    // `a::Box`, then `Box`.
    name = name.substr(0, name.find('<'));
    const std::size_t colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

}  // namespace

const std::string& className(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::string> names;
    // References into an unordered_map survive rehashing, so names handed out earlier stay valid.
    std::string& name = names[type];
    if (name.empty()) name = readableName(type);
    return name;
}

}  // namespace engine
