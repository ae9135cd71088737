#include "engine/scene/template.h"

#include "engine/core/log.h"
#include "engine/core/ordered.h"
#include "engine/core/system.h"
#include "engine/scene/object_builder.h"

namespace engine {
namespace {

/// The templates of this run that cannot be copied. A broken file stays broken for the run, so each is told once and
/// is not tried again.
struct BrokenTemplates {
    OrderedSet<const Template*> originals;  ///< Read, but a copy failed.
    OrderedSet<std::string> paths;          ///< Missing, or not read.
    /// The errors told. Every template that uses a broken asset fails with the asset's error, told at the first.
    OrderedSet<std::string> told;
};

BrokenTemplates& Broken() {
    return PerRuntime<BrokenTemplates>();
}

}  // namespace

REGISTER_TYPE(Template);

Template::Template() = default;
Template::~Template() = default;

void Template::Read(const Json& json, Reader&) {
    if (const Json* places = json.Find("at")) places->Fail("only a child can be placed with \"at\"");
    auto result = std::make_unique<ObjectRecipe>();
    result->Apply(json);
    const bool isWrittenInPlace = Path() == json.Place();
    if (!json.Find("name") && !isWrittenInPlace) result->name = Name();
    recipe = std::move(result);
}

Ref<SceneObject> Instantiate(const Template* original, Ref<SceneObject> parent) {
    const ObjectRecipe* recipe = original ? original->Recipe() : nullptr;
    return Instantiate(original, recipe ? recipe->position : kZero, recipe ? recipe->rotation : Quat(), parent);
}

Ref<SceneObject> Instantiate(const Template* original, Vec3 position, Quat rotation, Ref<SceneObject> parent) {
    if (!original || !original->Recipe()) {
        Log::Error("There is no template to make a copy of");
        return nullptr;
    }
    if (Broken().originals.contains(original)) return nullptr;
    ObjectBuilder builder({original->Recipe(), 1});
    try {
        builder.Work();
    } catch (const ContentError& error) {
        if (Broken().told.insert(error.what())) Log::Error("{}", error.what());
        Broken().originals.insert(original);
        return nullptr;
    }
    SceneObject& copy = builder.Root();
    copy.SetLocalPose(position, rotation, copy.LocalScale());
    builder.Deliver(parent.Get());
    return copy;
}

Ref<SceneObject> Instantiate(std::string_view path, Ref<SceneObject> parent) {
    if (Broken().paths.contains(std::string(path))) return nullptr;
    if (const auto* original = Assets::Load<Template>(path)) return Instantiate(original, parent);
    Broken().paths.insert(std::string(path));
    return nullptr;
}

}  // namespace engine
