#pragma once

#include <string>
#include <string_view>

/// Bytes in the preference store, as Base64 text.
namespace game::PrefBytesExtensions {

/// Refuses an empty array, with an error in the log. The caller flushes the store.
bool SetBytesArray(std::string_view key, std::string_view bytes);
/// Empty when the key is missing, or (with an error in the log) when its text is not Base64.
std::string GetBytesArray(std::string_view key);

}  // namespace game::PrefBytesExtensions
