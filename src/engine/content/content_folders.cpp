/*
 * Gives two content folders, whose paths the build sets as macros.
 */
#include "engine/content/content_folders.h"

namespace engine {

std::filesystem::path ShippedContentFolder() {
    return STACKSTEAD_CONTENT_DIR;
}

std::filesystem::path BakedContentFolder() {
    return STACKSTEAD_BAKED_DIR;
}

}  // namespace engine
