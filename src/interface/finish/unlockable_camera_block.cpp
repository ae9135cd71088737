/*
 * Films a single object on a separate stage, so that the interface can show a model as a picture.
 * `Show` finds or creates the stage and puts a copy of a template on it, while an enabled
 * `UnlockablePreview` hands the camera's output to its own image. Both paths go through
 * `Instance`, so either may come first. The camera is switched by a count of viewers, so each
 * `AddViewer` needs one `RemoveViewer`.
 */
#include "interface/finish/unlockable_camera_block.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/ui/image.h"

namespace game {
namespace {

/// Centres the object on its parent's origin and makes it as large as a ball of radius 1 allows.
void FitOnStage(SceneObject& object) {
    // Position and scale are reset before measuring, so the template's own values do not distort
    // the bounds. The rotation is kept and counts in the box.
    object.SetLocalPose(kZero, object.LocalRotation(), kOne);
    const Mat4 worldToStage = glm::inverse(object.Parent()->LocalToWorld());
    std::optional<Bounds> all;
    for (const Ref<MeshRenderer>& renderer : object.GetComponentsInChildren<MeshRenderer>()) {
        renderer->SetCastShadows(false);
        if (!renderer->Model()) continue;
        const Bounds box = renderer->Model()->Bounds().Transformed(worldToStage * renderer->Object().LocalToWorld());
        if (!all) all = box;
        all->Include(box.min);
        all->Include(box.max);
    }
    // Without a mesh, or with a box of no size, the reset pose stays; the division below would
    // have no usable length.
    if (!all || all->Size() == kZero) return;
    // Extents of (2, 1, 2) have length 3, which gives a scale of 1/3. The centre is scaled as
    // well, because the offset applies to the object after scaling.
    const float scale = 1 / Length(all->Extents());
    object.SetLocalPose(-all->Center() * scale, object.LocalRotation(), Vec3(scale));
}

}  // namespace

REGISTER_TYPE(UnlockableCameraBlock);
REGISTER_TYPE(UnlockablePreview);

void UnlockableCameraBlock::Describe(Schema<UnlockableCameraBlock>& schema) {
    schema.Field("unlockableItemVisualTransform", &UnlockableCameraBlock::unlockableItemVisualTransform).Required();
    schema.Field("stageCamera", &UnlockableCameraBlock::stageCamera).Required();
}

Ref<UnlockableCameraBlock> UnlockableCameraBlock::Instance() {
    const Ref<UnlockableCameraBlock> live = FindComponent<UnlockableCameraBlock>();
    return live ? live : Instantiate<UnlockableCameraBlock>(RESOURCES_UNLOCKABLE_CAMERA_PATH);
}

void UnlockableCameraBlock::Show(const Template* original) {
    if (!original) return;
    if (const Ref<UnlockableCameraBlock> stage = Instance()) stage->PutUnlockableObject(original);
}

void UnlockableCameraBlock::PutUnlockableObject(const Template* original) {
    // The template alone is not enough to skip the work: if the copy is gone, the same template is
    // put up again.
    if (!original || (currentUnlockable && original == currentTemplate)) return;
    Destroy(currentUnlockable);
    currentTemplate = original;
    currentUnlockable = Instantiate(original, unlockableItemVisualTransform);
    if (!currentUnlockable) return;
    currentUnlockable->SetName(original->Name());
    FitOnStage(*currentUnlockable);
}

const Texture* UnlockableCameraBlock::AddViewer() {
    stageCamera->SetEnabled(++viewers > 0);
    return stageCamera->Output();
}

void UnlockableCameraBlock::RemoveViewer() {
    stageCamera->SetEnabled(--viewers > 0);
}

void UnlockableCameraBlock::OnCreate() {
    Object().SetPosition(kUp * Y_POSITION);
}

void UnlockablePreview::OnEnable() {
    stage = UnlockableCameraBlock::Instance();
    if (stage) GetComponent<TextureImage>()->SetTexture(stage->AddViewer());
}

void UnlockablePreview::OnDisable() {
    // Uses the stage remembered in `OnEnable`, since `Instance` could create a new one just to
    // take a viewer off it.
    if (stage) stage->RemoveViewer();
}

}  // namespace game
