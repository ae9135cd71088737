#pragma once

#include <filesystem>

namespace platform {

/// The folder in which the system lets this game keep the user's data. Empty when there is none.
std::filesystem::path UserDataFolder();

}  // namespace platform
