#pragma once

#include <optional>

#include "foundation/prelude.h"
#include "world/things/thing_fwd.h"

namespace game {

/// Where an item flies to, and how. The pose is local to the new owner, or in the world without one.
struct Flight {
    Vec3 localPosition;
    Vec3 localRotation;  ///< Euler angles.
    Vec3 localScale = kOne;
    std::optional<float> customFlyTime;  ///< Game seconds.
    bool punchOnEnd = true;
    Callback<Thing&> onArrive;
};

/// Flies items to their new holders. There is one to a level.
class ThingsPositionManager : public Component {
public:
    static void Describe(Schema<ThingsPositionManager>& schema);

    /// The one way an item changes holder. An earlier flight of the item is dropped without arriving; an item whose
    /// new owner is destroyed under way is destroyed with it.
    ///
    ///     flights->MoveToNewOwner(thing, root, {.localPosition = slot, .localScale = Vec3(0.4f)});
    void MoveToNewOwner(ThingPtr target, Ref<SceneObject> newOwner, Flight flight);
    /// Whether the item is in flight.
    bool Contains(const Thing& target) const;

private:
    struct Task {
        ThingPtr target;  ///< Null once the task is over.
        Ref<SceneObject> newOwner;
        float factor = 0;  ///< Progress, 0 to 1.
        float flyTime = 1;
        Vec3 startPosition;
        Quat startRotation;
        Vec3 startScale;
        Vec3 localPosition;
        Quat localRotation;
        Vec3 localScale;
        bool punchOnEnd = true;
        Callback<Thing&> onArrive;
    };

    void OnLateUpdate() override;

    static bool IsUnderWay(const Task& task);
    void Advance(Task& task, float deltaTime) const;
    void Finish(Task task);
    void RemoveFinished();

    float defaultFlyTime = 0.5f;
    Curve yCurve{{0, 0}, {0.45f, 1.2f}, {1, 0}};  ///< Extra height over the flight's progress.
    std::vector<Task> tasks;
};

}  // namespace game
