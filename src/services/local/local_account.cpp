/*
 * Stores premium and revoked consent as integer flags under two keys, so both outlive a run, and
 * answers the remaining requests through a sheet or the local settings. Nothing here clears a flag
 * once it is set.
 */
#include "services/local/local_account.h"

#include "engine/scene/application.h"
#include "engine/storage/prefs.h"
#include "services/local/local_settings.h"
#include "services/local/sheet.h"

namespace services {

using namespace engine;

namespace {

constexpr std::string_view kPremiumKey = "services.premium";
constexpr std::string_view kConsentRevokedKey = "services.consentRevoked";

void StoreFlag(std::string_view key) {
    Prefs::SetInt(key, 1);
    Prefs::Flush();
}

}  // namespace

bool LocalAccount::IsPremium() const {
    return Prefs::GetInt(kPremiumKey) != 0;
}

void LocalAccount::EnablePremium() {
    StoreFlag(kPremiumKey);
}

bool LocalAccount::HasConsent() const {
    // The flag marks the refusal, so zero means consent.
    return Prefs::GetInt(kConsentRevokedKey) == 0;
}

void LocalAccount::RevokeConsent() {
    StoreFlag(kConsentRevokedKey);
}

bool LocalAccount::ShowRatingPopup() {
    // Also false while another sheet is open, since Sheet::Open then returns null.
    return conditions.ratingAvailable && Sheet::Open("Services/RatingPopup", nullptr);
}

void LocalAccount::OpenSupportPage() {
    Application::OpenLink(LocalSettings::Get().supportLink);
}

std::string LocalAccount::PrivacyPolicyLink() const {
    return LocalSettings::Get().privacyPolicyLink;
}

}  // namespace services
