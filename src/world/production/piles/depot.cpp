/*
 * Runs the exchange at a pile: trigger events sort the carriers in the area into givers and
 * takers, and a timer in OnUpdate starts rounds that call BeginRound and then offer each taker one
 * item. Items come and go through AddThing and GetThing, which change the pile first and only then
 * raise OnChange and OnPileChanged, so listeners see the new count. A derived class that overrides
 * OnCreate must call the one here first, since it builds the pile.
 */
#include "world/production/piles/depot.h"

#include "engine/physics/collider.h"
#include "interface/analytics/orvane_tutor_anal_helper.h"
#include "world/things/back_pack_controller.h"
#include "world/things/resource_giver_unit.h"
#include "world/triggers/trigger_relay.h"

namespace game {

void Depot::Describe(Schema<Depot>& schema) {
    schema.Field("processingTrigger", &Depot::processingTrigger).Required();
    schema.Field("thingsRoot", &Depot::thingsRoot).Required();
    schema.Field("stuckSize", &Depot::stuckSize);
    schema.Field("itemStockOffset", &Depot::itemStockOffset);
    schema.Field("itemStockSize", &Depot::itemStockSize);
    schema.Field("proceedDelay", &Depot::proceedDelay);
    schema.Field("usePickEvent", &Depot::usePickEvent);
    schema.Field("pickEventName", &Depot::pickEventName);
}

Vec3 Depot::ExchangePosition() const {
    return processingTrigger->Object().Position();
}

void Depot::AddThing(ThingPtr thing, bool) {
    pile.Add(std::move(thing));
    OnChange.Invoke();
    OnPileChanged();
}

ThingPtr Depot::GetThing(const ThingConfig*) {
    ThingPtr top = pile.Take();
    if (!top) return nullptr;
    OnChange.Invoke();
    OnPileChanged();
    return top;
}

int Depot::CountOfThings(const ThingConfig* config) const {
    // A null config counts the whole pile.
    return !config || config == StoredThing() ? Count() : 0;
}

void Depot::OnCreate() {
    SavableObjectBase::OnCreate();
    pile = ThingPile(*thingsRoot, {stuckSize, itemStockOffset, itemStockSize, punchOnArrival});
    TriggerRelay& area = TriggerRelay::Of(*processingTrigger);
    area.OnEnter.Subscribe(this, [this](TriggerRelay&, Collider& body) {
        if (const auto backPack = body.GetComponent<BackPackController>()) CarriersLike(body).insert(backPack);
    });
    area.OnExit.Subscribe(this, [this](TriggerRelay&, Collider& body) {
        CarriersLike(body).erase(body.GetComponent<BackPackController>());
    });
}

void Depot::OnStart() {
    SavableObjectBase::OnStart();
    if (pickEventName.empty() || OrvaneTutorAnalHelper::AlreadyHasStep(pickEventName)) usePickEvent = false;
}

void Depot::OnUpdate() {
    if ((nextProceedTime -= Time::Delta()) > 0) return;
    // The overshoot is dropped, so a long frame runs one round, not several.
    nextProceedTime = proceedDelay;
    BeginRound();
    // The loop walks a copy, so takers may change while a carrier is being served.
    for (const Ref<BackPackController>& taker : Carriers(takers)) {
        if (taker) Serve(*taker);
    }
}

ItemsCountSaveData Depot::SaveData() const {
    ItemsCountSaveData record;
    record.Count = SavedCount(Count());
    return record;
}

void Depot::Restore(const ItemsCountSaveData* record) {
    // Capacity is not checked here, so a stored count above MaxThingsCount still comes back, up to
    // the limit in RestoredPileSize.
    for (int left = record ? RestoredPileSize(record->Count) : 0; left > 0; --left) AddNewThing();
    OnChange.Invoke();
}

Depot::Carriers& Depot::CarriersLike(const Collider& body) {
    return body.GetComponent<ResourceGiverUnit>() ? givers : takers;
}

void Depot::Serve(BackPackController& taker) {
    // These checks come before GetThing because an item taken off the pile is not put back.
    if (IsEmpty() || !taker.CanAddThing(StoredThing()) || !taker.CanPick()) return;
    taker.AddThing(GetThing(StoredThing()), true);
    if (std::exchange(usePickEvent, false)) OrvaneTutorAnalHelper::TutorialStep(pickEventName);
}

}  // namespace game
