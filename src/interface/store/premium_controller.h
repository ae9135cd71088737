#pragma once

#include "foundation/prelude.h"

namespace game {

/// The no-ads state, which the services SDK keeps.
class PremiumController {
public:
    bool IsPremium() const;
    void EnablePremium();

    Event<> OnPremiumChange;
};

}  // namespace game
