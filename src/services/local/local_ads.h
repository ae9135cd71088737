#pragma once

#include "engine/core/ref.h"
#include "services/account.h"
#include "services/ads.h"
#include "services/local/conditions.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace services {

/// Shows placeholder cards where an ad network would show ads.
class LocalAds : public Ads {
public:
    LocalAds(const Conditions& conditions, const Account& account) : conditions(conditions), account(account) {}

    void ShowBanner() override;
    bool IsInterstitialAvailable(std::string_view placement) const override;
    bool ShowInterstitial(std::string_view placement, std::function<void()> onClosed) override;
    bool IsRewardedAvailable(std::string_view placement) const override;
    void ShowRewarded(std::string_view placement, std::function<void(bool)> onClosed) override;

    /// Takes the banner away once the player is premium.
    void Step();

private:
    bool ShowCard(std::string_view templatePath, float seconds, std::function<void(bool)> onClosed) const;

    const Conditions& conditions;
    const Account& account;
    engine::Ref<engine::SceneObject> banner;
};

}  // namespace services
