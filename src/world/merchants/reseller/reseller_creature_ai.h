#pragma once

#include "foundation/prelude.h"

namespace game {

class AIMovementController;
class LandscapeZoneConfig;

/// The reseller himself: he walks to his spot, minds the player while he sells, and walks out of sight.
class ResellerCreatureAI : public Component {
public:
    enum class ResellerStep { MoveToShop = 0, Sell = 1, MoveToHide = 2, None = 3 };

    static void Describe(Schema<ResellerCreatureAI>& schema);

    void Initialize(SceneObject& player);
    /// He appears behind the player and walks there; in any area but the first (`zone`), he appears on the spot.
    void MoveToShopPoint(Vec3 destination, const LandscapeZoneConfig* zone);
    void AskLeave();
    void Deactivate();

    ResellerStep ActiveStep() const { return activeStep; }
    /// Whether the point lies in the rectangle in which he makes his offer.
    bool InRect(float x, float z) const { return middleRect.Contains({x, z}); }
    /// Whether the main camera sees where he stands.
    bool IsVisible() const;

    Event<> OnArriveShop;
    Event<bool> OnChangePlayerAttention;  ///< The player has entered or left his rectangle.

private:
    void OnUpdate() override;

    Vec3 StartPoint() const;
    void UpdateMiddleRect();
    void SetAttention(bool value);
    // Each says for how long he need not think again.
    float ThinkOnTheWay();
    float ThinkWhileSelling();
    float ThinkWhileLeaving();

    Ref<SceneObject> visual;
    float thinkDelay = 0.15f;  ///< Game seconds.
    float rotationDamping = 10;
    // His rectangle on the ground, from where he stands.
    Vec2 offset{0, -3};
    Vec2 size{8, 10};

    Ref<SceneObject> playerTransform;
    Ref<AIMovementController> movementController;
    ResellerStep activeStep = ResellerStep::None;
    Vec3 destinationPosition;
    Rect middleRect;
    float nextThinkTime = 0;
    float returnBackTime = 0;  ///< Game seconds for which he still turns back to face the camera.
    bool concentratedOnPlayer = false;
};

/// The nearest ground that can be walked on, or the point itself when there is none.
Vec3 NearestWalkable(Vec3 point);

}  // namespace game
