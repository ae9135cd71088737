/*
 * Copies a component by its runtime type: one of that type is found or added on the destination,
 * then CopyFields transfers the fields between the two objects.
 */
#include "foundation/utilities/component_extensions.h"

#include "engine/physics/joint.h"

namespace game {

Ref<Component> ComponentExtensions::CopyComponentFrom(Ref<SceneObject> destination, const Component& source) {
    if (!destination) return nullptr;
    const TypeInfo& type = source.Type();
    const std::vector<Ref<Component>> present = destination->GetComponents<Component>();
    const auto match =
        std::ranges::find_if(present, [&](const Ref<Component>& each) { return &each->Type() == &type; });
    Component& copy = match == present.end() ? destination->AddComponent(type) : **match;
    // A dynamic_cast to void gives the address of the whole object, which can differ from that of
    // its Component base.
    type.CopyFields(dynamic_cast<const void*>(&source), dynamic_cast<void*>(&copy));
    copy.OnFieldChanged();
    copy.SetEnabled(source.IsEnabled());
    return copy;
}

Joint& ComponentExtensions::CopyJoint(SceneObject& destination, const Joint& source) {
    auto& copy = static_cast<Joint&>(destination.AddComponent(source.Type()));
    source.Type().CopyFields(dynamic_cast<const void*>(&source), dynamic_cast<void*>(&copy));
    // Drops the body that the field copy may have brought along; the caller connects the joint.
    copy.connectedBody = nullptr;
    return copy;
}

}  // namespace game
