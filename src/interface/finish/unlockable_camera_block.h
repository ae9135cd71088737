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
    /// Made on first use; it lives in the scene where that was. None if its template is broken, which has been told.
    static Ref<UnlockableCameraBlock> Instance();
    /// Puts the object on the stage, if there is one, and a stage if there can be.
    static void Show(const Template* original);

    /// Replaces the object on the stage, scaled to fill the picture, unless it is of that template already.
    void PutUnlockableObject(const Template* original);
    Ref<SceneObject> CurrentUnlockable() const { return currentUnlockable; }
    /// The camera runs only while it has viewers. Gives its picture.
    const Texture* AddViewer();
    void RemoveViewer();

private:
    void OnCreate() override;

    Ref<SceneObject> unlockableItemVisualTransform;
    Ref<Camera> stageCamera;

    Ref<SceneObject> currentUnlockable;
    const Template* currentTemplate = nullptr;
    int viewers = 0;
};

/// Shows the stage on its object's texture image.
class UnlockablePreview : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<UnlockableCameraBlock> stage;
};

}  // namespace game
