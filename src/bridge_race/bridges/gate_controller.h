#pragma once

#include "foundation/prelude.h"

namespace engine {
class WorldLabel;
}

namespace game {

class BackPackController;
class SoundEventConfig;

enum class GateOperation { ToAdd = 0, ToSubtract = 1, Multiply = 2, Divide = 3 };
DESCRIBE_ENUM(GateOperation, ToAdd, ToSubtract, Multiply, Divide);

/// An arch that does a sum on the stack of the first racer to carry something through it, and then goes.
class GateController : public Component {
public:
    using Operation = GateOperation;

    static void Describe(Schema<GateController>& schema);

    /// How many items a stack of that size would gain, room allowing; negative for a loss.
    int ChangeFor(int count) const;

private:
    void OnCreate() override;
    void OnRacerEnter(Collider& other);
    void AddThings(BackPackController& racer, int count) const;
    void RemoveThings(BackPackController& racer, int count) const;

    Operation currentOperation = Operation::ToAdd;
    int variable = 0;
    Ref<Collider> trigger;
    Ref<WorldLabel> textOfAktion;
    Ref<SceneObject> targeTransform;  ///< Where items appear and vanish; by default the gate itself.
    const SoundEventConfig* soundConfig = nullptr;

    bool alreadyUsed = false;
};

}  // namespace game
