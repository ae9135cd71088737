#pragma once

#include "world/things/thing.h"

namespace game {

enum class GameState;

/// Outlines the items that ask for it while they lie in the backpack beside this component.
class ThingsOutlineController : public Component {
public:
    static void Describe(Schema<ThingsOutlineController>& schema);

    static bool AbleUseOutline(const Thing& thing);
    void AddOutline(Thing& thing);
    void RemoveOutline(Thing& thing);

private:
    void OnStart() override;
    void OnChangeInGameState(GameState state);

    Ref<Outline> baseOutline;  ///< Gives the colour, mode and width.
    ThingOutlineOptions thingOutlineOptions;
};

}  // namespace game
