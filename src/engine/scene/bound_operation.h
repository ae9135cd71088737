#pragma once

#include "engine/scene/component.h"

namespace engine {

/// An operation that content binds to a button or the like. It is written "Hide" (on the nearest component that has
/// it, from this object upwards), "Shop/Panel:Hide" (on that object), or {"call": "Shop:Buy", "with": 3}.
class BoundOperation {
public:
    void Read(const Json& json, Reader& reader);

    /// Does nothing when unbound, or when the target is gone.
    void Invoke() const;
    /// The operation's name; empty when unbound.
    std::string_view Name() const { return operation ? operation->name : std::string_view(); }

private:
    Ref<Component> target;
    const OperationInfo* operation = nullptr;
    Json argument;
};

/// Whether a component of the object has the operation.
bool HasOperation(const SceneObject& object, std::string_view name);
/// Calls the operation on every component of the object that has it, and says whether one had.
/// What a call throws is logged.
bool SendOperation(SceneObject& object, std::string_view name, const Json& argument = Json());

}  // namespace engine
