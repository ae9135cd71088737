#pragma once

#include "foundation/prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class BaseQuest;
class IInLandscapeZone;
class LandscapeZoneConfig;
class LandscapeZonesAnchorSearcher;

/// The arrow at the player's feet, which the active quest aims.
class DestinationArrow : public Component {
public:
    static void Describe(Schema<DestinationArrow>& schema);

    DestinationArrow();
    ~DestinationArrow() override;

    /// Takes itself from the quest before and hands itself to this one.
    void SetQuest(BaseQuest& quest);
    void Deactivate();

    Ref<SceneObject> Target() const { return target; }
    /// A target in another landscape zone is replaced by the teleport that leads there.
    void SetTarget(Ref<SceneObject> transform, const LandscapeZoneConfig* zone, bool showAlways);
    /// Fades out, and stays so until it gets another target.
    void DropTarget();

    bool IsShowed() const { return isShowed; }
    /// Fades in after a moment. Only `forcefully` ends a forced hide, and pops the arrow up.
    void Show(bool forcefully);
    void Hide(Callback<> onHidden = nullptr);
    void ForcefullyHide();

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void FindPlayer();
    void ReleaseQuest();
    void Reaim();
    void StopShowing();
    Routine FadeIn();
    Routine PopIn();
    void TurnToward(Vec3 direction);

    Ref<SpriteRenderer> selfSprite;
    float scaleAngle = 30;  ///< Within this of straight ahead it grows, since it is foreshortened there.
    Vec3 scaleOnAngle{0.3f};
    Vec3 groundOffset{0, 0.05f, 0};
    float appearingTime = 0.5f;
    float sqrDistanceToHide = 1;
    float lerpSpeed = 2;
    Curve showEase{{0, 0}, {1, 1}};
    float autoDelay = 2.5f;  ///< Game seconds after which the quest is asked again.

    Ref<SceneObject> unit;
    Ref<IInLandscapeZone> playerZone;
    std::unique_ptr<LandscapeZonesAnchorSearcher> zonesSearcher;
    Ref<BaseQuest> activeQuest;
    Ref<SceneObject> target;
    RoutineHandle showRoutine;
    float nextAutoDelayTime = 0;
    bool alwaysShow = false;
    bool isShowed = true;
    bool isHiddenForcefully = false;
};

}  // namespace game
