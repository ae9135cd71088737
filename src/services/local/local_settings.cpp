/*
 * Describes the fields that the settings asset may set and serves the loaded asset, or built-in
 * defaults if there is none. Only a listing's title and price are required.
 */
#include "services/local/local_settings.h"

namespace services {

REGISTER_TYPE(LocalSettings);

void LocalSettings::Listing::Describe(engine::Schema<Listing>& schema) {
    schema.Field("title", &Listing::title).Required();
    schema.Field("price", &Listing::price).Required();
}

void LocalSettings::Describe(engine::Schema<LocalSettings>& schema) {
    schema.Field("interstitialSeconds", &LocalSettings::interstitialSeconds);
    schema.Field("rewardedSeconds", &LocalSettings::rewardedSeconds);
    schema.Field("supportLink", &LocalSettings::supportLink);
    schema.Field("privacyPolicyLink", &LocalSettings::privacyPolicyLink);
    schema.Field("currencySign", &LocalSettings::currencySign);
    schema.Field("products", &LocalSettings::products);
}

const LocalSettings& LocalSettings::Get() {
    // Static, because it is returned by reference; it lists no products, so the store then fails
    // to open.
    static const LocalSettings kDefaults;
    const LocalSettings* settings = engine::Assets::Load<LocalSettings>("Configs/LocalServices");
    return settings ? *settings : kDefaults;
}

}  // namespace services
