#pragma once

#include <filesystem>

namespace engine {

/// The `content/` folder of the source tree that this program was built from.
std::filesystem::path ShippedContentFolder();
/// Where the build puts what it makes from content, such as sound clips.
std::filesystem::path BakedContentFolder();

}  // namespace engine
