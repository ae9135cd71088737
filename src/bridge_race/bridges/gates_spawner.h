#pragma once

#include "foundation/prelude.h"

namespace game {

/// Puts a gate, drawn by weight, at each of its places when the race is set up.
class GatesSpawner : public Component {
public:
    static void Describe(Schema<GatesSpawner>& schema);

private:
    struct GateOption {
        static void Describe(Schema<GateOption>& schema);

        const Template* Gate = nullptr;  ///< Null leaves the place empty.
        int Weight = 50;
    };

    void OnCreate() override;
    const Template* DrawGate() const;

    std::vector<GateOption> gateOptions;
    std::vector<Ref<SceneObject>> transforms;
};

}  // namespace game
