#pragma once

#include "engine/render/camera.h"
#include "foundation/prelude.h"

namespace game {

/// A stage high above the level, whose camera films one object for the interface's preview picture.
class UnlockableCameraBlock : public Component {
public:
    static constexpr float Y_POSITION = 100;
    static constexpr std::string_view RESOURCES_UNLOCKABLE_CAMERA_PATH = "UnlockableCameraBlock";

    static void Describe(Schema<UnlockableCameraBlock>& schema);
    /// Made on first use; it lives in the scene where that was.
    static Ref<UnlockableCameraBlock> Instance();

    /// Replaces the object on the stage, unless it is of that template already.
    void PutUnlockableObject(const Template* original);
    Ref<SceneObject> CurrentUnlockable() const { return currentUnlockable; }
    Camera& StageCamera() const { return *stageCamera; }

private:
    void OnCreate() override;

    Ref<SceneObject> unlockableItemVisualTransform;
    Ref<Camera> stageCamera;

    Ref<SceneObject> currentUnlockable;
    const Template* currentTemplate = nullptr;
};

/// Shows the stage on its object's texture image. The stage's camera runs only while a preview does.
class UnlockablePreview : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<UnlockableCameraBlock> stage;
};

}  // namespace game
