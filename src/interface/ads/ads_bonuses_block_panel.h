#pragma once

#include "foundation/prelude.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class AdsBonusesButton;
enum class AspectType;

/// The column of boost buttons at the screen's edge. A button slides away when its aspect starts.
class AdsBonusesBlockPanel : public Component {
public:
    static void Describe(Schema<AdsBonusesBlockPanel>& schema);

    // These two buttons exist only in a level that has a farm or a factory, which asks for its own.
    void ActivateSeveralFarmers();
    void ActivateSeveralFactories();
    /// Folds the column away, or back out.
    void ChangeShowState();

private:
    void OnCreate() override;
    void OnStart() override;

    Routine Arrange();
    void RequestLateButton(AspectType type);
    Routine AddLateButton(AspectType type);
    void OnButtonActivated(AdsBonusesButton& button);

    Ref<Animator> selfAnimator;
    Ref<SceneObject> scrollButton;
    Ref<SceneObject> scrollImage;
    std::vector<Ref<AdsBonusesButton>> adsButtons;

    std::vector<Vec2> defaultLocalPositions;  ///< Where the first, second, ... visible button stands.
    Vec2 scrollButtonDefaultPosition;
    std::vector<Ref<AdsBonusesButton>> buttonsStack;  ///< Those on offer, in display order.
    OrderedSet<AspectType> requestedLateButtons;
    bool isHiden = false;
};

}  // namespace game
