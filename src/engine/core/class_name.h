#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The name of a class without its namespaces and template arguments. Frame thread only.
const std::string& className(const std::type_info& type);

}  // namespace engine
