#pragma once

#include "characters/aspects/aspect_type.h"
#include "foundation/prelude.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class BaseAspect;
class CharacterAspectsController;

/// One button of the boosts panel: it sells an aspect for a rewarded ad.
class AdsBonusesButton : public Component {
public:
    static void Describe(Schema<AdsBonusesButton>& schema);

    /// Takes the look of its kind, and starts following the player's aspects.
    void Initialize(CharacterAspectsController& controller);
    game::AspectType AspectType() const { return aspectType; }
    bool IsAspectActive() const { return static_cast<bool>(activeAspect); }

    void ShowAds();
    /// Forgets the running aspect and disables the component.
    void Clear();

    Event<AdsBonusesButton&> OnActivated;  ///< An aspect of its kind has started.

private:
    struct VisualInfo {
        static void Describe(Schema<VisualInfo>& schema);

        game::AspectType AspectType{};
        Ref<SceneObject> ActiveObject;
        TextKey Text;
    };

    void OnAspectAdded(const BaseAspect& aspect);
    void OnAspectRemoved(const BaseAspect& aspect);

    Ref<Label> textMesh;
    game::AspectType aspectType{};
    std::vector<VisualInfo> visuals;

    Ref<CharacterAspectsController> aspectsController;
    Ref<const BaseAspect> activeAspect;
};

}  // namespace game
