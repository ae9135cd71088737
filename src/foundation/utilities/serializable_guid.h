#pragma once

#include "foundation/prelude.h"

namespace game {

/// A stable identifier. Its text, also in content, is its four parts in decimal with single spaces between them.
struct SerializableGuid {
    static constexpr SerializableGuid Empty() { return {}; }
    static std::optional<SerializableGuid> TryParce(std::string_view text);

    void Read(const Json& json, Reader& reader);
    std::string ToString() const;
    uint32_t Hash() const;
    bool IsEmpty() const { return *this == Empty(); }
    auto operator<=>(const SerializableGuid&) const = default;

    uint32_t GuidPart1 = 0;
    uint32_t GuidPart2 = 0;
    uint32_t GuidPart3 = 0;
    uint32_t GuidPart4 = 0;
};

/// Gives a scene object a stable identity.
class SerializableGuidComponent : public Component {
public:
    static void Describe(Schema<SerializableGuidComponent>& schema);

    game::SerializableGuid SerializableGuid;
    uint64_t ObjectId = 0;
    uint64_t TemplateId = 0;
};

/// Gives an asset a stable identity.
class SerializableGuidAsset : public Asset {
public:
    static void Describe(Schema<SerializableGuidAsset>& schema);

    game::SerializableGuid SerializableGuid;
};

}  // namespace game
