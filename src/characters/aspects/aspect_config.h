#pragma once

#include "characters/aspects/aspect_type.h"
#include "foundation/prelude.h"

namespace game {

class BaseAspect;

/// The authored side of one kind of aspect.
class AspectConfig : public Asset {
public:
    static void Describe(Schema<AspectConfig>& schema);

    virtual game::AspectType AspectType() const = 0;
    /// Game seconds.
    virtual float Duration() const { return duration; }
    /// Whether it lasts until the level ends.
    virtual bool IsInfinite() const { return isInfinite; }
    /// The localised line that says what it does.
    virtual std::string GetMultiplyDescriptionText() const;
    /// A new aspect at its full duration, not yet activated.
    virtual std::unique_ptr<BaseAspect> GenerateAspect(SceneObject& owner) const = 0;
    /// The ad placement that offers it.
    std::string_view GetAdsName() const;

    TextKey DescriptionName;
    std::string DescriptionText;  ///< Shown as it stands.
    TextKey MultiplyDescriptionText;
    const Template* CameraObject = nullptr;  ///< What the offer window shows.

private:
    float duration = 60;
    bool isInfinite = true;
};

/// Every kind that a character can have.
class CharacterAspectsConfig : public Asset {
public:
    static void Describe(Schema<CharacterAspectsConfig>& schema);

    /// The first of that kind; null when there is none.
    const AspectConfig* Find(AspectType type) const;

    std::vector<const AspectConfig*> Configs;
};

}  // namespace game
