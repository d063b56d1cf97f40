#pragma once

#include <string>
#include <variant>
#include <vector>

namespace wembleton {

/// The classes of a Java host. Other hosts go by a method's name alone.
enum class HostClass { AppActivity, VeyraActivity, MediaManager, AndroidJNI, SurfaceView };

/// A static method of the host, with its signature as JNI writes it.
struct HostMethod {
    HostClass owner;
    const char* name;
    const char* signature;
    /// When set, `name` belongs to the object that this static method of `owner` returns.
    const char* receiverGetter = nullptr;
};

/// An argument or an answer. The empty state means no answer, or a null one.
using HostValue =
    std::variant<std::monostate, bool, int, float, std::string, std::vector<std::string>, std::vector<int>>;
using HostArguments = std::vector<HostValue>;

/// The application around the game: it owns the ads, the analytics, the reminders and the way out.
/// The game calls it through `demoClass`, and it calls back through host_entries.h.
class Host {
public:
    virtual ~Host() = default;

    /// Called on the frame thread. A method that the host lacks, or that fails, gives no answer.
    virtual HostValue call(const HostMethod& method, const HostArguments& arguments) = 0;
};

/// The caller keeps the host alive until it sets another. Without one, no call is answered.
void setHost(Host* host);

HostValue callHost(const HostMethod& method, const HostArguments& arguments = {});

/// Answers false or 0 when the host does not.
template <class Answer>
Answer askHost(const HostMethod& method, const HostArguments& arguments = {}) {
    const HostValue value = callHost(method, arguments);
    const Answer* answer = std::get_if<Answer>(&value);
    return answer ? *answer : Answer{};
}

}  // namespace wembleton
