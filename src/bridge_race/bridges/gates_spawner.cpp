/*
 * Draws a gate for each place on creation and instantiates it there, with the place's rotation;
 * the draws are independent, so one gate can come up several times.
 */
#include "bridge_race/bridges/gates_spawner.h"

namespace game {

REGISTER_TYPE(GatesSpawner);

void GatesSpawner::GateOption::Describe(Schema<GateOption>& schema) {
    schema.Field("Gate", &GateOption::Gate);
    schema.Field("Weight", &GateOption::Weight);
}

void GatesSpawner::Describe(Schema<GatesSpawner>& schema) {
    schema.Field("gateOptions", &GatesSpawner::gateOptions);
    schema.Field("transforms", &GatesSpawner::transforms);
}

void GatesSpawner::OnCreate() {
    for (const auto& place : transforms) {
        if (!place) continue;
        if (const Template* gate = DrawGate()) Instantiate(gate, place->Position(), place->Rotation());
    }
}

const Template* GatesSpawner::DrawGate() const {
    float total = 0;
    for (const GateOption& option : gateOptions) total += static_cast<float>(option.Weight);
    // Weights are taken off the drawn number until it is used up: with weights 50 and 30 and a
    // draw of 60, the first leaves 10 and the second -20, so the second wins.
    float left = Random().Range(0.0f, total);
    for (const GateOption& option : gateOptions) {
        left -= static_cast<float>(option.Weight);
        if (left <= 0) return option.Gate;
    }
    // A remainder left by rounding falls to the last option.
    return gateOptions.empty() ? nullptr : gateOptions.back().Gate;
}

}  // namespace game
