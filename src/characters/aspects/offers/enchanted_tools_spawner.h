#pragma once

#include "foundation/prelude.h"

namespace game {

class EnchantedToolsAspectConfig;
class EnchantedToolsOfferObject;

/// On the player: every so many strikes, throws out the offer of enchanted tools.
class EnchantedToolsSpawner : public Component {
public:
    static void Describe(Schema<EnchantedToolsSpawner>& schema);

private:
    void OnStart() override;

    void OnMine();
    /// The strikes that pass without an offer before the next one.
    int AttemptsToShow() const;
    void ThrowOffer();

    const EnchantedToolsAspectConfig* config = nullptr;
    bool useOnlyOnLastChain = false;

    Ref<EnchantedToolsOfferObject> spawnedBonus;  ///< Made once, and used again.
    int minedItemsCount = 0;
    int attemptsToShow = 0;
    bool isFirstAttempt = true;
};

}  // namespace game
