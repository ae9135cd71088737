/*
 * Swaps the ad picture for the ticket picture according to the player's ticket count, and switches
 * the touch group for derived widgets. OnCreate subscribes to count changes and reads the misclick
 * setting once.
 */
#include "interface/widgets/tickets_ui_element_base.h"

#include "foundation/game.h"
#include "foundation/remote/ab_controller.h"
#include "interface/ads/rewarded_tickets_controller.h"

namespace game {

REGISTER_TYPE(TicketsUIElementBase);

void TicketsUIElementBase::Describe(Schema<TicketsUIElementBase>& schema) {
    schema.Field("adsImage", &TicketsUIElementBase::adsImage).Required();
    schema.Field("ticketsImage", &TicketsUIElementBase::ticketsImage).Required();
    schema.Field("mineGroup", &TicketsUIElementBase::mineGroup);
}

void TicketsUIElementBase::SetInteractable(bool value) {
    // The schema leaves mineGroup optional, so a widget without one logs an error here and changes
    // nothing.
    if (!mineGroup) return Log::Error("Minegroup on gameobject {} are null!", Object().Name());
    if (!value && useMisclicks) return;
    mineGroup->SetInteractable(value);
    mineGroup->SetBlocksRaycasts(value);
}

void TicketsUIElementBase::OnCreate() {
    Game::RewardedTicketsController().OnTicketsCountChanged.Subscribe(this,
                                                                      &TicketsUIElementBase::OnTicketsCountChanged);
    // Sets the pictures for the count the player already has, without waiting for a change.
    OnTicketsCountChanged();
    // Until this line runs the flag is false, and SetInteractable(false) takes effect.
    useMisclicks = Game::AbController().RemoteData().useMisclicks;
}

void TicketsUIElementBase::OnTicketsCountChanged() {
    const bool hasTickets = Game::RewardedTicketsController().TicketsCount() > 0;
    adsImage->SetActive(!hasTickets);
    ticketsImage->SetActive(hasTickets);
}

}  // namespace game
