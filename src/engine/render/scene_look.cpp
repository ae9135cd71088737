/*
 * Names the fields of the scene's look for loading and finds the look in use.
 */
#include "engine/render/scene_look.h"

#include "engine/scene/lookup.h"

namespace engine {

REGISTER_TYPE(SceneLook);

void SceneLook::Describe(Schema<SceneLook>& schema) {
    schema.Field("sky", &SceneLook::sky);
    schema.Field("sunColor", &SceneLook::sunColor);
    schema.Field("sunAngles", &SceneLook::sunAngles);
    schema.Field("fogColor", &SceneLook::fogColor);
    schema.Field("fogStart", &SceneLook::fogStart);
    schema.Field("fogEnd", &SceneLook::fogEnd);
}

SceneLook& SceneLook::Current() {
    const Ref<SceneLook> look = FindComponent<SceneLook>();
    // This may add an object to the scene, whereas RenderSystem::BuildPicture only looks and falls
    // back to a default Atmosphere.
    return look ? *look : SceneObject::Create("SceneLook").AddComponent<SceneLook>();
}

}  // namespace engine
