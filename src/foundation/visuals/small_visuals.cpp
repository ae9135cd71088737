/*
 * Small independent components that change how their object looks: one writes animator parameters
 * when enabled, one merges models at the start, and one scrolls an image's texture on each update.
 */
#include "foundation/visuals/small_visuals.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/ui/image.h"
#include "foundation/utilities/component_extensions.h"

namespace game {

REGISTER_TYPE(AnimatorParametrSetter);
REGISTER_TYPE(MeshCombiner);
REGISTER_TYPE(UVMaterialMover);
REGISTER_TYPE(Tel);

void AnimatorParametrSetter::FloatParam::Describe(Schema<FloatParam>& schema) {
    schema.Field("ParamName", &FloatParam::ParamName).Required();
    schema.Field("Value", &FloatParam::Value);
}

void AnimatorParametrSetter::Describe(Schema<AnimatorParametrSetter>& schema) {
    schema.Field("floatParams", &AnimatorParametrSetter::floatParams);
}

void AnimatorParametrSetter::OnEnable() {
    // Values are written in list order, so the later of two entries with one name wins.
    for (const FloatParam& param : floatParams) GetComponent<Animator>()->SetFloat(param.ParamName, param.Value);
}

void MeshCombiner::OnStart() {
    const auto combined = std::make_shared<Model>();
    // Relative to this object, which places the result.
    const Mat4 worldToLocal = glm::inverse(Object().LocalToWorld());
    // The object's own model, if it has one, is appended too before SetModel replaces it.
    for (const Ref<MeshRenderer>& part : Object().GetComponentsInChildren<MeshRenderer>()) {
        if (part->Model()) combined->Append(*part->Model(), worldToLocal * part->Object().LocalToWorld());
        // This object must stay active, since it shows the result. Other parts are switched off
        // even when they have no model.
        if (&part->Object() != &Object()) part->Object().SetActive(false);
    }
    BrenvikExtensions::GetOrAddComponent<MeshRenderer>(Object())->SetModel(combined);
}

void UVMaterialMover::Describe(Schema<UVMaterialMover>& schema) {
    schema.Field("offsetSpeed", &UVMaterialMover::offsetSpeed);
}

void UVMaterialMover::OnCreate() {
    image = GetComponent<TextureImage>();
}

void UVMaterialMover::OnEnable() {
    // Scrolling starts over from zero whenever the component is enabled.
    if (image) image->SetUvOffset({});
}

void UVMaterialMover::OnUpdate() {
    // At 0.03 tiles a second, ten seconds move the texture by 0.3 tiles at any frame rate.
    if (image) image->SetUvOffset(image->UvOffset() + offsetSpeed * Time::RealDelta());
}

}  // namespace game
