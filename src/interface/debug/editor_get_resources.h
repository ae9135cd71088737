#pragma once

#include "foundation/prelude.h"

namespace game {

class BackPackController;
class BaseQuest;
class ThingConfig;

/// A developer tool: puts what the active quest needs into the player's backpack.
class EditorGetResources : public Component {
public:
    static void Describe(Schema<EditorGetResources>& schema);

    /// With `needDeactivate`, its object is switched off afterwards.
    void GetResources(bool needDeactivate);
    /// How many the player lacks to carry `count`.
    int CorrectCount(const ThingConfig* thing, int count) const;

private:
    void OnStart() override;

    void FillFor(const BaseQuest& quest);
    /// Says whether any were lacking.
    bool TopUp(const ThingConfig* thing, int count);

    const ThingConfig* defaultConfig = nullptr;  ///< For a quest that names no item.
    Ref<BackPackController> backPackController;
};

}  // namespace game
