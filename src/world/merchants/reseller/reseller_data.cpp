/*
 * Describes the fields of the reseller's settings, picks the settings for a biome, and works out
 * how many items one ad is worth.
 */
#include "world/merchants/reseller/reseller_data.h"

namespace game {

void ResellerData::Describe(Schema<ResellerData>& schema) {
    schema.Field("bioms", &ResellerData::bioms);
    schema.Field("MinTimingToShow", &ResellerData::MinTimingToShow);
    schema.Field("MinAdsTiming", &ResellerData::MinAdsTiming);
    schema.Field("MaxAdsTiming", &ResellerData::MaxAdsTiming);
    schema.Field("AdsPercent", &ResellerData::AdsPercent);
    schema.Field("DelayToShow", &ResellerData::DelayToShow);
    schema.Field("Cooldown", &ResellerData::Cooldown);
    schema.Field("MaxStorageCount", &ResellerData::MaxStorageCount);
    schema.Field("DelayBetweenAsk", &ResellerData::DelayBetweenAsk);
    schema.Field("FromLayer", &ResellerData::FromLayer);
}

// The percentage share is raised to the lower time bound, then cut to the upper one, so the upper
// bound wins when they conflict. With the defaults, 1000 items at 5 seconds each give a share of
// 350 and bounds of 60 and 110, hence 110. At 600 seconds each, the upper bound is 550 / 600,
// which truncates to 0: no offer.
int ResellerData::BatchSize(int remainingItems, float secondsPerItem) const {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(secondsPerItem > 0)) return 0;
    // The product is taken in double, where a large quest cannot overflow an int.
    const auto share = static_cast<float>(std::ceil(static_cast<double>(AdsPercent) * remainingItems / 100));
    const float low = static_cast<float>(MinAdsTiming) / secondsPerItem;
    const float high = std::min(static_cast<float>(MaxAdsTiming) / secondsPerItem, static_cast<float>(MaxStorageCount));
    // A carpet's record counts to 65,535.
    return std::clamp(TruncateToInt(std::min(std::max(share, low), high)), 0, UINT16_MAX);
}

void ResellerDataArray::Describe(Schema<ResellerDataArray>& schema) {
    schema.Field("datas", &ResellerDataArray::datas);
}

ResellerData ResellerDataArray::GetActiveData(int biomIndex) const {
    for (const ResellerData& data : datas) {
        if (std::ranges::count(data.bioms, biomIndex) > 0) return data;
    }
    return datas.empty() ? ResellerData() : datas.back();
}

}  // namespace game
