#include "services/local/local_texts.h"

#include "engine/content/asset.h"
#include "engine/core/log.h"

namespace services {
namespace {

constexpr size_t kSlotLength = std::string_view("{0}").size();

/// The value for the slot that the text starts with; null when it starts with none that has a value.
const std::string* ValueOfSlot(std::string_view text, std::span<const std::string> values) {
    if (text.size() < kSlotLength || text[0] != '{' || text[2] != '}') return nullptr;
    const int index = text[1] - '0';
    return index >= 0 && index < std::ssize(values) ? &values[index] : nullptr;
}

}  // namespace

std::string LocalTexts::Get(std::string_view key, std::span<const std::string> values) const {
    const std::string* pattern = engine::Assets::FindText(key);
    if (!pattern) {
        if (!key.empty()) engine::Log::Error("No text has the key {}", key);
        return std::string(key);
    }
    std::string text;
    for (std::string_view rest = *pattern; !rest.empty();) {
        const std::string* value = ValueOfSlot(rest, values);
        text += value ? *value : rest.substr(0, 1);
        rest.remove_prefix(value ? kSlotLength : 1);
    }
    return text;
}

}  // namespace services
