/*
 * Turns authored JSON into recipes, plain data that describes objects before they are made.
 * `Apply` lays down a template first, then sorts the members by key into components, properties,
 * overrides and children. An override finds its inherited child by name and ends in `Apply` on
 * that child, so both take the same path. Later layers win over earlier ones, and field values
 * stay pointers into the JSON.
 */
#include "engine/scene/object_recipe.h"

#include "engine/content/content_errors.h"

namespace engine {
namespace {

// A new value replaces the earlier ones of its field, unless both are JSON objects: the later one
// may name only some members, so both stay. A 5 over a 3 leaves just the 5, while {a} over {a, b}
// leaves both, in that order.
void ApplyField(ComponentRecipe& component, const Json::Member& member) {
    if (member.key == "enabled") {
        component.enabled = member.value.Bool();
        return;
    }
    const FieldInfo* field = &RequireField(*component.type, member);
    std::erase_if(component.values, [&](const ComponentRecipe::Value& old) {
        return old.field == field && !(old.json->IsObject() && member.value.IsObject());
    });
    component.values.push_back({field, &member.value});
}

void ApplyComponent(ObjectRecipe& object, const Json::Member& member) {
    auto component = std::ranges::find(object.components, member.key, &ComponentRecipe::key);
    if (member.value.IsNull()) {
        if (component == object.components.end()) member.Key().FailExpecting("an inherited component to remove");
        object.components.erase(component);
        return;
    }
    if (component == object.components.end()) {
        // The search above compares whole keys, so "Light#2" is a component of its own beside
        // "Light", though both have the type `Light`. Without a "#", `find` gives npos and
        // `substr` takes the whole key.
        const TypeInfo* type = TypeRegistry::Find(std::string_view(member.key).substr(0, member.key.find('#')));
        if (!type || !type->isComponent || !type->create) member.Key().FailExpecting("the name of a component type");
        component = object.components.insert(component, {member.key, type});
    }
    component->source = &member.value;
    for (const Json::Member& field : member.value.Members()) ApplyField(*component, field);
}

/// The parent of the nearest descendant of that name; null when there is none.
ObjectRecipe* FindParentOf(std::string_view name, ObjectRecipe& root) {
    std::vector<ObjectRecipe*> queue{&root};
    // The queue grows during the walk, which would invalidate iterators, so it is walked by index.
    for (size_t i = 0; i < queue.size(); ++i) {
        for (ObjectRecipe& child : queue[i]->children) {
            if (child.name == name) return queue[i];
            queue.push_back(&child);
        }
    }
    return nullptr;
}

// A step may skip levels: "Arm/Hand" takes the nearest Arm at any depth, then the nearest Hand
// below that. Null at the last step removes the child with its whole subtree.
void ApplyOverride(ObjectRecipe& object, const Json::Member& member, std::string_view path) {
    const std::string_view step = path.substr(0, path.find('/'));
    ObjectRecipe* parent = FindParentOf(step, object);
    if (!parent) member.Key().FailExpecting("the path of an inherited child");
    const auto child = std::ranges::find(parent->children, step, &ObjectRecipe::name);
    if (step.size() < path.size()) {
        ApplyOverride(*child, member, path.substr(step.size() + 1));
    } else if (member.value.IsNull()) {
        parent->children.erase(child);
    } else {
        child->Apply(member.value);
    }
}

/// Starts the recipe again from a template. One that replaces an inherited child keeps its name and pose.
void ApplyTemplate(ObjectRecipe& object, const Json& path) {
    const auto* original = Reader().Get<const Template*>(path);
    if (!original || !original->Recipe()) path.FailExpecting("a template that does not contain itself");
    // `Apply` comes here before it reads "name", so a new object is still nameless and takes
    // everything, the pose and tag included.
    if (object.name.empty()) {
        object = *original->Recipe();
    } else {
        object.components = original->Recipe()->components;
        object.children = original->Recipe()->children;
    }
}

// The position is replaced, but the turn and the scale come on top of the recipe's own: a scale of
// 2 with a fifth number of 1.5 gives 3.
void Place(ObjectRecipe& copy, const Json& place) {
    const auto numbers = Reader().Get<std::vector<float>>(place);
    if (numbers.size() < 3 || numbers.size() > 5) place.FailExpecting("[x, y, z], with a turn and a scale if need be");
    copy.position = {numbers[0], numbers[1], numbers[2]};
    if (numbers.size() > 3) copy.rotation = AngleAxis(numbers[3], kUp) * copy.rotation;
    if (numbers.size() > 4) copy.scale *= numbers[4];
}

}  // namespace

void ObjectRecipe::Apply(const Json& json) {
    if (const Json* path = json.Find("template")) ApplyTemplate(*this, *path);

    Reader reader;
    for (const Json::Member& member : json.Members()) {
        const auto& [key, value] = member;
        // `front` needs a key that is not empty, and `isupper` is undefined for a negative `char`,
        // hence the cast.
        if (!key.empty() && std::isupper(static_cast<unsigned char>(key.front()))) {
            ApplyComponent(*this, member);
        } else if (key == "name") {
            reader.Read(value, name);
        } else if (key == "tag") {
            reader.Read(value, tag);
        } else if (key == "active") {
            reader.Read(value, active);
        } else if (key == "position") {
            reader.Read(value, position);
        } else if (key == "rotation") {
            reader.Read(value, rotation);
        } else if (key == "scale") {
            reader.Read(value, scale);
        } else if (key == "overrides") {
            for (const Json::Member& change : value.Members()) ApplyOverride(*this, change, change.key);
        } else if (key == "children") {
            // Children are added to the inherited ones, never matched with them by name; changing
            // an inherited child takes "overrides".
            AddChildren(value);
        } else if (key != "template" && key != "at") {
            member.Key().FailExpecting(
                "a component or one of template, name, tag, active, position, rotation, scale, overrides, children, "
                "at");
        }
    }
}

void ObjectRecipe::AddChildren(const Json& list) {
    for (const Json& json : list.Items()) {
        ObjectRecipe child;
        child.Apply(json);
        // One copy is made for each place, so three places give three children and an empty list
        // gives none.
        if (const Json* places = json.Find("at")) {
            for (const Json& place : places->Items()) Place(children.emplace_back(child), place);
        } else {
            children.push_back(std::move(child));
        }
    }
}

void SceneFile::Read(const Json& json, Reader&) {
    root.AddChildren(json.At("objects"));
    if (json.Members().size() > 1) json.Fail("a scene holds nothing but \"objects\"");
}

}  // namespace engine
