#pragma once

#include <string>

namespace services {

/// What the publisher keeps for a player, and the publisher's own pages.
class Account {
public:
    virtual ~Account() = default;

    virtual bool IsPremium() const = 0;
    /// Lasts across runs.
    virtual void EnablePremium() = 0;

    virtual bool HasConsent() const = 0;
    virtual void RevokeConsent() = 0;

    /// True when the popup was shown.
    virtual bool ShowRatingPopup() = 0;
    virtual void OpenSupportPage() = 0;
    virtual std::string PrivacyPolicyLink() const = 0;
};

}  // namespace services
