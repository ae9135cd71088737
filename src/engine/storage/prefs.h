#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The key-value preference store. A key holds one value, and reads as missing when asked for as another type.
/// Changes reach the disk, all or none, on `Flush` and when the runtime ends.
namespace engine::Prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void Flush();
/// Flushes, and calls `then` once every change made so far is on disk: at once, or at the end of the batch that holds
/// the flush back. Calls come in the order asked for. A disk that refuses the changes holds nothing up, since what the
/// game then keeps in memory only will never be safer.
void WhenFlushed(std::function<void()> then);

/// Holds every flush back while it lives and flushes at its end, so that its changes reach the disk together.
class Batch {
public:
    Batch();
    Batch(const Batch&) = delete;
    ~Batch();
};

}  // namespace engine::Prefs
