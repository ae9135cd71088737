/*
 * Turns recipes into live objects in steps that can be spread over many frames. The constructor
 * flattens the recipe tree into `items`, and `Work` makes all objects, then reads all fields, then
 * finishes all components. One pass ends before the next begins, so a field can refer to any
 * object of the build. `Deliver` finally moves the result from the private stage into the world.
 */
#include "engine/scene/object_builder.h"

#include "engine/content/content_errors.h"
#include "engine/core/system.h"
#include "engine/scene/world.h"

namespace engine {

ObjectBuilder::ObjectBuilder(std::span<const ObjectRecipe> roots, Purpose purpose) : purpose(purpose) {
    stage.isStage = true;
    List(roots, kNoParent);
}

bool ObjectBuilder::Work(size_t effort) {
    const size_t stepCount = items.size() * kPassCount;
    for (; effort > 0 && stepsDone < stepCount; --effort, ++stepsDone) {
        // With 5 items, step 7 is pass 1 on item 2. Without items there are no steps, so the
        // division by zero is not reached.
        const size_t pass = stepsDone / items.size(), index = stepsDone % items.size();
        if (pass == kMake) {
            Make(items[index]);
            continue;
        }
        const std::vector<ComponentRecipe>& recipes = items[index].recipe->components;
        for (size_t i = 0; i < recipes.size(); ++i) {
            // Relies on `Make` having attached the components in the order of their recipes.
            Component& component = *objects[index]->components[i];
            try {
                pass == kReadFields ? ReadFields(recipes[i], component) : Finish(component);
            } catch (...) {
                RethrowAt(fmt::format("{}: {} of \"{}\"", recipes[i].source->Place(), recipes[i].key,
                                      objects[index]->Path()));
            }
        }
    }
    return stepsDone == stepCount;
}

float ObjectBuilder::Progress() const {
    // An empty build counts as done, which also avoids dividing zero by zero.
    return items.empty() ? 1 : static_cast<float>(stepsDone) / static_cast<float>(items.size() * kPassCount);
}

void ObjectBuilder::Deliver(SceneObject* parent) {
    World& world = PerRuntime<World>();
    // The stage lets go of its roots before each is linked to its new parent.
    for (SceneObject* root : std::exchange(stage.children, {})) {
        root->parent = nullptr;
        root->Link(parent);
        // The parent may have begun to end while the build was under way, and its new children
        // then go with it.
        if (parent && parent->ending) world.Doom(*root);
    }
    // Ownership passes to the world here, once the roots are in their final places.
    world.Adopt(std::move(objects));
}

void ObjectBuilder::List(std::span<const ObjectRecipe> recipes, size_t parent) {
    for (const ObjectRecipe& recipe : recipes) {
        items.push_back({&recipe, parent});
        // A parent is listed before its children, so `Make` finds it in `objects` at the same
        // index. Root A with children B and C, followed by root D, gives the parents none, 0, 0
        // and none.
        List(recipe.children, items.size() - 1);
    }
}

void ObjectBuilder::Make(const Item& item) {
    const ObjectRecipe& recipe = *item.recipe;
    SceneObject& object = *objects.emplace_back(new SceneObject());
    object.name = recipe.name;
    object.tag = recipe.tag;
    object.activeSelf = recipe.active;
    object.SetLocalPose(recipe.position, recipe.rotation, recipe.scale);
    object.Link(item.parent == kNoParent ? &stage : objects[item.parent].get());
    for (const ComponentRecipe& component : recipe.components)
        object.Attach(*component.type).enabled = component.enabled;
}

void ObjectBuilder::ReadFields(const ComponentRecipe& recipe, Component& component) {
    Reader reader(Reader::Mode::Strict, component.object);
    void* address = dynamic_cast<void*>(&component);
    for (const auto& [field, json] : recipe.values) {
        CheckMinimum(*json, *field);
        field->value->read(reader, *json, recipe.type->Address(address, *field));
    }

    // Each type lists its own fields, so the walk through the bases finds required ones that are
    // inherited.
    for (const TypeInfo* type = recipe.type; type; type = type->base) {
        for (const FieldInfo& field : type->fields) {
            if (!field.required) continue;
            // A field set to null counts as missing.
            const auto setsIt = [&](const auto& value) { return value.field == &field && !value.json->IsNull(); };
            if (std::ranges::any_of(recipe.values, setsIt)) continue;
            if (purpose != Purpose::CheckTemplate) FailMissingField(*recipe.source, *recipe.type, field);
            // The flag belongs to the whole build. `Finish` then skips every component, since
            // their hooks may count on fields that have no value.
            isIncomplete = true;
        }
    }
}

void ObjectBuilder::Finish(Component& component) const {
    if (isIncomplete) return;
    component.OnLoaded();
    if (purpose != Purpose::Play) component.Validate();
}

}  // namespace engine
