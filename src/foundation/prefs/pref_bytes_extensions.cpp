/*
 * Turns bytes into Base64 text and back, so that binary data fits a store of strings. Both
 * directions shift bits into a 32-bit accumulator and take finished units off above the bitCount
 * bits still pending.
 */
#include "foundation/prefs/pref_bytes_extensions.h"

#include "engine/storage/prefs.h"
#include "foundation/prelude.h"

namespace game {
namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kDigitBits = 6;
constexpr size_t kDigitsInGroup = 4;

std::string ToBase64(std::string_view bytes) {
    std::string text;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        // Bits already written stay above the pending ones; the remainder by 64 cuts them off.
        for (bitCount += 8; bitCount >= kDigitBits;)
            text += kDigits[(bits >> (bitCount -= kDigitBits)) % kDigits.size()];
    }
    // Zeros fill up the last digit. The single byte 77 gives digit 19, "T", and leaves the bits
    // 01, which become 16, "Q"; padding makes it "TQ==".
    if (bitCount > 0) text += kDigits[(bits << (kDigitBits - bitCount)) % kDigits.size()];
    while (text.size() % kDigitsInGroup != 0) text += '=';
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % kDigitsInGroup != 0) return std::nullopt;
    // At most two signs go; a third stays in the text and fails the digit search below.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    std::string bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char digit : text) {
        const size_t value = kDigits.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        bits = bits << kDigitBits | value;
        // The cast keeps the low 8 bits. "TQ" brings 12 bits: one byte, 77, comes out and the 4
        // filler bits are dropped.
        if ((bitCount += kDigitBits) >= 8) bytes += static_cast<char>(bits >> (bitCount -= 8));
    }
    return bytes;
}

}  // namespace

bool PrefBytesExtensions::SetBytesArray(std::string_view key, std::string_view bytes) {
    if (bytes.empty()) {
        Log::Error("The bytes array cannot have 0 entries when setting {}", key);
        return false;
    }
    Prefs::SetString(key, ToBase64(bytes));
    return true;
}

std::string PrefBytesExtensions::GetBytesArray(std::string_view key) {
    const std::optional<std::string> bytes = FromBase64(Prefs::GetString(key));
    if (!bytes) Log::Error("The text stored under {} is not Base64", key);
    return bytes.value_or("");
}

}  // namespace game
