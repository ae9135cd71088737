#pragma once

#include <functional>
#include <string_view>

namespace services {

/// An ad network. Callbacks arrive on the main thread, exactly once.
class Ads {
public:
    virtual ~Ads() = default;

    virtual void ShowBanner() = 0;

    virtual bool IsInterstitialAvailable(std::string_view placement) const = 0;
    /// False when no ad could be shown; `onClosed` runs either way.
    virtual bool ShowInterstitial(std::string_view placement, std::function<void()> onClosed) = 0;

    virtual bool IsRewardedAvailable(std::string_view placement) const = 0;
    /// `onClosed` learns whether the player earned the reward.
    virtual void ShowRewarded(std::string_view placement, std::function<void(bool)> onClosed) = 0;
};

}  // namespace services
