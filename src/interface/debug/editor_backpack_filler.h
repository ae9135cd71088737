#pragma once

#include "foundation/prelude.h"

namespace game {

class ThingConfig;

/// A developer tool on the player: fills the backpack with any kind that the level's buildings and quests use.
class EditorBackpackFiller : public Component {
public:
    static void Describe(Schema<EditorBackpackFiller>& schema);

    const std::vector<const ThingConfig*>& Things() const { return things; }
    /// Adds some of the kind at that index of `Things`.
    void AddDebugThing(int index);

private:
    void OnStart() override;

    void Offer(const ThingConfig* thing);
    void OfferQuestThings();

    std::vector<const ThingConfig*> things;
    int countPerPress = 10;
};

}  // namespace game
