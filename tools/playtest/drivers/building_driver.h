#pragma once

#include "playtest/drivers/driver.h"
#include "playtest/drivers/walker.h"

namespace game {
class BackPackController;
class QuestsController;
}  // namespace game

namespace playtest {

/// Plays a building level by going where the active quest sends the player. It leaves that way only as a person
/// would: to buy an upgrade that it can afford, to throw away a backpack full of the wrong things, or, when the quest
/// asks for an upgrade that it cannot afford, to mine what is at hand and sell it to the recycler until it can.
class BuildingDriver : public Driver {
public:
    BuildingDriver();

    void Play(Hands& hands) override;
    std::string Progress() const override;
    std::string Situation() const override;

private:
    enum class Errand { FollowQuest, Shop, EmptyBackpack };

    /// Buys what it can while the upgrades panel is open, then closes it. Says whether the panel is open.
    bool UseUpgradesPanel(Hands& hands);
    void ChooseErrand();
    void StartErrand(Errand newErrand, Ref<SceneObject> place);
    void FollowQuest(Hands& hands);
    /// Whether the active quest asks for an upgrade whose next step costs more than the player has.
    bool IsShortOfGems() const;
    /// The recycler while there is a load to sell, and the nearest block that can be mined before that.
    std::optional<Vec3> WayToGems();
    /// When it has long got nowhere, it now and then stands and steps aside. Says whether it is doing so.
    bool TrySomethingElse(Hands& hands);
    bool IsMiningWhatIsWanted(Vec3 place) const;
    /// Whether it stands where items are still flowing.
    bool IsExchanging() const;

    Ref<PlayerMovement> player;
    Ref<BackPackController> backPack;
    Ref<QuestsController> quests;
    Walker walker;

    Errand errand = Errand::FollowQuest;
    Ref<SceneObject> errandPlace;
    std::optional<Vec3> target;
    int lastShoppingQuest = -1;
    int lastCount = 0;
    bool isSelling = false;

    // Game times.
    float errandDeadline = 0;
    float nextShoppingTime = 0;
    float nextLookTime = 0;                ///< At the guidance.
    float lastExchangeTime = Time::Now();  ///< When something last went in or out of the backpack.
    float lastWalkTime = 0;
    float stepUntil = 0;
};

}  // namespace playtest
