/*
 * Names the tests' content folder, whose path the build defines.
 */
#include <filesystem>

namespace engine {

std::filesystem::path TestContentFolder() {
    return STACKSTEAD_TEST_CONTENT_DIR;
}

}  // namespace engine
