#pragma once

#include "foundation/prelude.h"

namespace game {

/// How the reseller behaves in some biomes. Times are game seconds.
struct ResellerData {
    static void Describe(Schema<ResellerData>& schema);

    /// The items that one ad gives, for a quest with so many to go; 0 when there should be no offer.
    int BatchSize(int remainingItems, float secondsPerItem) const;

    std::vector<int> bioms{0};
    int MinTimingToShow = 450;  ///< A shorter quest gets no reseller.
    // The bounds of a batch, as the play time that it saves.
    int MinAdsTiming = 300;
    int MaxAdsTiming = 550;
    int AdsPercent = 35;  ///< Of the quest's remaining items.
    float DelayToShow = 0.1f;
    float Cooldown = 40;  ///< From his leaving to his next coming.
    int MaxStorageCount = 200;
    float DelayBetweenAsk = 15;
    int FromLayer = 1;  ///< The least production depth of an item that he sells.
};

/// The record of the remote key "resellerData".
struct ResellerDataArray {
    static void Describe(Schema<ResellerDataArray>& schema);

    /// The first entry that names the biome, else the last; the defaults when there is none.
    ResellerData GetActiveData(int biomIndex) const;

    std::vector<ResellerData> datas;
};

}  // namespace game
