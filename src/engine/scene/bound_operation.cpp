/*
 * Finds operations by name through the type information of components and calls them. A
 * `BoundOperation` does the search once, when content is read, and keeps the target for later
 * calls, while `SendOperation` searches the object anew each time.
 */
#include "engine/scene/bound_operation.h"

#include "engine/core/log.h"

namespace engine {
namespace {

Component* FindProvider(const SceneObject& object, std::string_view name) {
    // The first component in the object's order wins.
    for (const auto& component : object.Components()) {
        if (component->Type().FindOperation(name)) return component.get();
    }
    return nullptr;
}

void Call(Component& component, const OperationInfo& operation, const Json& argument) {
    // The cast to `void*` gives the start of the whole object, which can differ from the address
    // of its `Component` part when a type has several bases.
    component.Type().Call(dynamic_cast<void*>(&component), operation, argument);
}

}  // namespace

void BoundOperation::Read(const Json& json, Reader& reader) {
    *this = {};
    if (json.IsNull()) return;
    if (!reader.Object()) json.Fail("only a component can bind an operation");
    const Json& call = json.IsObject() ? json.At("call") : json;
    if (json.IsObject()) argument = json.At("with");

    const std::string& text = call.Text();
    const size_t colon = text.rfind(':');
    // "Shop/Panel:Hide" splits at its last colon into the path "Shop/Panel" and the name "Hide".
    // Without a colon, `npos + 1` wraps round to 0 and the whole text is the name.
    const std::string name = text.substr(colon + 1);
    if (colon == std::string::npos) {
        for (Ref<SceneObject> at = reader.Object(); at && !target; at = at->Parent()) target = FindProvider(*at, name);
    } else if (const Ref<SceneObject> object = reader.Object()->Resolve(text.substr(0, colon))) {
        target = FindProvider(*object, name);
    }
    // Also reached when the path before the colon leads to no object.
    if (!target) call.FailExpecting(fmt::format("an operation within reach of \"{}\"", reader.Object()->Path()));

    operation = target->Type().FindOperation(name);
    // The form must fit the operation: an object for one that takes an argument, plain text for
    // one that takes none.
    if (operation->takesArgument != json.IsObject()) {
        call.Fail(
            fmt::format("{} takes {}", name, operation->takesArgument ? "an argument (\"with\")" : "no argument"));
    }
}

void BoundOperation::Invoke() const {
    if (target) Call(*target, *operation, argument);
}

bool HasOperation(const SceneObject& object, std::string_view name) {
    return FindProvider(object, name) != nullptr;
}

bool SendOperation(SceneObject& object, std::string_view name, const Json& argument) {
    bool found = false;
    // An operation may add components to the object. Walking by index up to the first count copes
    // with a list that grows, and leaves the newcomers out.
    for (size_t i = 0, count = object.Components().size(); i < count; ++i) {
        Component& component = *object.Components()[i];
        const OperationInfo* operation = component.Type().FindOperation(name);
        if (!operation) continue;
        found = true;
        // Guarded one by one, so that a call that throws does not keep the others from theirs.
        Guarded(name, [&] { Call(component, *operation, argument); });
    }
    return found;
}

}  // namespace engine
