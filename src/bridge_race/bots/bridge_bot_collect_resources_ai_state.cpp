/*
 * Sends the bot from item to item until it carries a target number of its own colour or the island
 * has none left. CustomUpdate steers at every call but checks the chosen place only on a timer,
 * which the backpack's event cuts short when the chosen item is picked up. A new brain changes the
 * odds at once, but the target drawn on entry stands until the next Enter.
 */
#include "bridge_race/bots/bridge_bot_collect_resources_ai_state.h"

#include "bridge_race/bots/bridge_bot_movement_controller.h"
#include "bridge_race/bots/bridge_game_bot_ai_controller.h"
#include "world/things/back_pack_controller.h"

namespace game {

REGISTER_TYPE(BridgeBotCollectResourcesAIState);

void BridgeBotCollectResourcesAIState::Describe(Schema<BridgeBotCollectResourcesAIState>& schema) {
    schema.Base<BridgeBotBaseState>();
    schema.Field("thingSearchDelay", &BridgeBotCollectResourcesAIState::thingSearchDelay);
}

void BridgeBotCollectResourcesAIState::Enter(Ref<GroundItemZone> zone) {
    SetActiveZone(zone);
    ChangeCurrentBrain();
    // The fraction is cut off, so the upper end is raised by 1 to give the greatest count its fair
    // share: for 2 to 4, a draw of 4.7 becomes 4.
    currentCountToBridge = TruncateToInt(Random().Range(thingsCountToBridge.x, thingsCountToBridge.y + 1));
    nextThingSearchDelay = 0;
    BackPack().OnThingAdded.Subscribe(this, &BridgeBotCollectResourcesAIState::OnThingAdded);
    PickDestination();
}

void BridgeBotCollectResourcesAIState::Exit() {
    BackPack().OnThingAdded.Unsubscribe(this);
}

void BridgeBotCollectResourcesAIState::ChangeCurrentBrain() {
    thingsCountToBridge = AiController().CurrentBrain()->ThingsCountToBridge;
    chanceToSmartPick = AiController().CurrentBrain()->ChanceToSmartPick;
}

Ref<BridgeBotBaseState> BridgeBotCollectResourcesAIState::NeedExitToNextState() {
    const bool wantsMore = BackPack().CountOfThings(MyColor()) < currentCountToBridge;
    // Being done is not enough to leave: if no next state can be entered, the bot stays here.
    return wantsMore && ActiveZone()->HasThingsOfConfig(MyColor()) ? nullptr : FindActiveInNextStates();
}

void BridgeBotCollectResourcesAIState::CustomUpdate(float deltaTime) {
    nextThingSearchDelay -= deltaTime;
    if (nextThingSearchDelay < 0) {
        // The pointer names a place, not an item. A place whose CurrentThing is empty has lost its
        // item, so another is picked.
        if (!destinationThingInfo || !destinationThingInfo->CurrentThing) PickDestination();
        nextThingSearchDelay = thingSearchDelay;
    }
    const Vec3 goal = destinationThingInfo ? destinationThingInfo->Position : ActiveZone()->Object().Position();
    MovementController().MoveToDestination(goal);
}

void BridgeBotCollectResourcesAIState::PickDestination() {
    // Compares in hundredths, strictly: at a chance of 0.3 a draw of 29 is smart and one of 30 is
    // not, and at 0 none is.
    const bool smart = chanceToSmartPick > static_cast<float>(Random().Range(0, 100)) / 100;
    destinationThingInfo = smart ? ActiveZone()->GetClosestThingInfo(MyColor(), BotPosition())
                                 : ActiveZone()->GetRandomThingInfo(MyColor());
}

void BridgeBotCollectResourcesAIState::OnThingAdded(Thing& thing) {
    if (!destinationThingInfo || destinationThingInfo->CurrentThing.get() != &thing) return;
    destinationThingInfo = nullptr;
    // Below zero, so the next update picks a new place without waiting out the delay.
    nextThingSearchDelay = -1;
}

}  // namespace game
