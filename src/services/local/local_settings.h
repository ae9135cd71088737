#pragma once

#include "engine/content/asset.h"

namespace services {

/// What a publisher would set up on its own servers: the asset "Configs/LocalServices".
struct LocalSettings : engine::Asset {
    struct Listing {
        static void Describe(engine::Schema<Listing>& schema);

        engine::TextKey title;
        float price = 0;
    };

    static void Describe(engine::Schema<LocalSettings>& schema);
    /// The defaults when the asset is missing or broken, which has been told.
    static const LocalSettings& Get();

    // Real seconds.
    float interstitialSeconds = 3;
    float rewardedSeconds = 5;

    std::string supportLink;
    std::string privacyPolicyLink;

    std::string currencySign;
    engine::OrderedMap<std::string, Listing> products;  ///< By product id.
};

}  // namespace services
