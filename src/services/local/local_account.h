/*
 * Declares the account, whose answers depend on stored flags, settings and conditions.
 */
#pragma once

#include "services/account.h"
#include "services/local/conditions.h"

namespace services {

/// Keeps premium and consent in the preference store.
class LocalAccount : public Account {
public:
    explicit LocalAccount(const Conditions& conditions) : conditions(conditions) {}

    bool IsPremium() const override;
    void EnablePremium() override;
    bool HasConsent() const override;
    void RevokeConsent() override;
    bool ShowRatingPopup() override;
    void OpenSupportPage() override;
    std::string PrivacyPolicyLink() const override;

private:
    // Held by reference, so a later change counts at the next call and the conditions must outlive
    // this object.
    const Conditions& conditions;
};

}  // namespace services
