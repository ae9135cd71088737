/*
 * Passes the no-ads state through to the SDK and raises the change event after setting it.
 */
#include "interface/store/premium_controller.h"

#include "foundation/utilities/action_extensions.h"
#include "interface/sdk/orvane.h"

namespace game {

bool PremiumController::IsPremium() const {
    return Orvane::isPremium();
}

void PremiumController::EnablePremium() {
    Orvane::enablePremium();
    ActionExtensions::SafeInvoke(OnPremiumChange);
}

}  // namespace game
