#pragma once

#include "engine/ui/image.h"
#include "foundation/prelude.h"

namespace game {

/// Pooled coins that fly over a canvas to a counter's icon.
class FlyingMoneyController {
public:
    static void Describe(Schema<FlyingMoneyController>& schema);

    /// Launches `count` coins, at least one, around a screen point.
    void AddFlyingMoneyWorld(Vec3 uiWorldPos, int count);
    /// The same around a point in the coins' parent.
    void AddFlyingMoneyUi(Vec2 localPosition, int count);
    void AddFlyingMoney(Vec2 localPosition);
    int ActiveCount() const { return static_cast<int>(active.size()); }
    /// Moves the coins by one frame of game time.
    void Step();

    Event<> OnMoneyArrived;
    Event<> OnAllMoneyArrived;

private:
    struct ElementData {
        Ref<Image> image;
        float aceleration = 0;
        float maxSpeed = 0;
        float velocity = 0;
    };

    Image& TakeCoin();
    /// Says whether the coin has arrived.
    bool Fly(ElementData& coin) const;

    const Template* flyingMoneyTemplate = nullptr;
    Ref<SceneObject> targetTransform;
    Vec2 aceleration{5, 10};     ///< The range of a coin's share of its missing speed gained in a second.
    Vec2 maxSpeed{500, 1000};    ///< The range, in pixels a second on a screen 1920 high.
    float flyMoneySpread = 100;  ///< Half the side of the square in which coins appear.
    Ref<SceneObject> spawnParent;

    std::vector<ElementData> active;
    std::vector<Ref<Image>> cache;
};

}  // namespace game
