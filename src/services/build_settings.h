#pragma once

#include <string_view>

namespace services {

/// The CMake setting STACKSTEAD_APP_KEY; empty unless the build was given one.
std::string_view ApplicationKey();

}  // namespace services
