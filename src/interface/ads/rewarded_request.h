#pragma once

#include "engine/animation/animator.h"
#include "foundation/prelude.h"

namespace game {

enum class RewardType;

/// Shows the rewarded ad, or spends a ticket, and calls back only when the reward is earned.
/// With neither ready it shows `notice`, by default that of the game screen.
void RequestRewarded(RewardType type, Callback<> onEarned, Ref<Animator> notice = nullptr);

}  // namespace game
