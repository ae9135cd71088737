/*
 * Converts four-part identifiers to and from decimal text, hashes them, and describes the content
 * fields of the component and the asset that carry one. Read passes content text through TryParce,
 * which accepts what ToString writes. A failed parse yields no value rather than an empty
 * identifier.
 */
#include "foundation/utilities/serializable_guid.h"

#include <charconv>

namespace game {

REGISTER_TYPE(SerializableGuidComponent);
REGISTER_TYPE(SerializableGuidAsset);

std::optional<SerializableGuid> SerializableGuid::TryParce(std::string_view text) {
    // Three spaces make four pieces. A leading, trailing or doubled space leaves an empty piece,
    // which the number check rejects.
    if (std::ranges::count(text, ' ') != 3) return std::nullopt;
    SerializableGuid guid;
    for (uint32_t* part : {&guid.GuidPart1, &guid.GuidPart2, &guid.GuidPart3, &guid.GuidPart4}) {
        const std::string_view digits = text.substr(0, text.find(' '));
        const auto result = std::from_chars(digits.begin(), digits.end(), *part);
        // A part must be all digits and fit 32 bits: 12x, -1 and 4294967296 fail.
        if (result.ec != std::errc() || result.ptr != digits.end()) return std::nullopt;
        text.remove_prefix(std::min(digits.size() + 1, text.size()));
    }
    return guid;
}

void SerializableGuid::Read(const Json& json, Reader&) {
    const std::optional<SerializableGuid> guid = TryParce(json.Text());
    if (!guid) json.FailExpecting("four numbers with single spaces between them");
    *this = *guid;
}

std::string SerializableGuid::ToString() const {
    return fmt::format("{} {} {} {}", GuidPart1, GuidPart2, GuidPart3, GuidPart4);
}

uint32_t SerializableGuid::Hash() const {
    constexpr uint32_t kPrime = 397;
    // Multiplication binds tighter than ^, and overflow wraps. Parts 1 2 3 4 go through 399 and
    // 158400 to 62884804.
    return ((GuidPart1 * kPrime ^ GuidPart2) * kPrime ^ GuidPart3) * kPrime ^ GuidPart4;
}

void SerializableGuidComponent::Describe(Schema<SerializableGuidComponent>& schema) {
    schema.Field("SerializableGuid", &SerializableGuidComponent::SerializableGuid);
    schema.Field("ObjectId", &SerializableGuidComponent::ObjectId);
    schema.Field("TemplateId", &SerializableGuidComponent::TemplateId);
}

void SerializableGuidAsset::Describe(Schema<SerializableGuidAsset>& schema) {
    schema.Field("SerializableGuid", &SerializableGuidAsset::SerializableGuid);
}

}  // namespace game
