/*
 * Carries things in a vector whose order is the order of the stack: the index of a thing gives its
 * slot under the root, and the last one is on top. CanAddThing decides what may join, and AddThing
 * asks it again before it accepts. The Find methods only look, while the Get methods find and then
 * go through RemoveThing, which closes the gap and tells the listeners. Saving reduces the stack
 * to a count for each type, and loading builds new things from those counts under a capacity that
 * is raised for the time being.
 */
#include "world/things/back_pack_controller.h"

#include <ranges>

#include "characters/movement/player_movement.h"
#include "foundation/game.h"
#include "foundation/game_config.h"
#include "foundation/sound/character_sounds_controller.h"
#include "foundation/utilities/action_extensions.h"
#include "world/production/resources_take_controller.h"
#include "world/things/thing.h"
#include "world/things/thing_position_helper.h"
#include "world/things/things_position_manager.h"

namespace game {

REGISTER_TYPE(BackPackController);

void BackPackController::Describe(Schema<BackPackController>& schema) {
    schema.Field("root", &BackPackController::root).Required();
    schema.Field("keepsDifferentTypes", &BackPackController::keepsDifferentTypes);
    schema.Field("defaultThingsCount", &BackPackController::defaultThingsCount);
    schema.Field("thingContainerType", &BackPackController::thingContainerType);
    schema.Field("estimatedThings", &BackPackController::estimatedThings);
    schema.Field("pickedRowWidth", &BackPackController::pickedRowWidth);
    schema.Field("pickedRowHeight", &BackPackController::pickedRowHeight);
    schema.Field("stockScale", &BackPackController::stockScale);
    schema.Field("stockOffset", &BackPackController::stockOffset);
    schema.Field("ableGetFromFactory", &BackPackController::ableGetFromFactory);
    schema.Field("ableGiveToFactory", &BackPackController::ableGiveToFactory);
    schema.Field("ableBuildThings", &BackPackController::ableBuildThings);
    schema.Field("soundController", &BackPackController::soundController);
    schema.Field("loadMultiplier", &BackPackController::loadMultiplier);
    schema.Field("savable", &BackPackController::savable);
}

void BackPackController::OnCreate() {
    SavableObjectBase::OnCreate();
    positionManager = FindComponent<ThingsPositionManager>();
    playerMovement = GetComponent<PlayerMovement>();
    upgradesHelper.Initialize(UpgradeType::Backpack, nullptr, Object());
}

void BackPackController::OnStart() {
    SavableObjectBase::OnStart();
    const ResourcesTakeRemoteData& switches = Game::ResourcesTakeController().ResourcesTakeData();
    placeToFactoryOnRun = switches.placeToFactoryOnRun;
    pickFromFactoryOnRun = switches.takeFromFactoryOnRun;
}

int BackPackController::MaxThingsCount() const {
    // The upgrade loses its fraction before the multiplier applies: 10 slots, an upgrade of 2.7
    // and a multiplier of 2 give 24, not 25.
    const double slots = defaultThingsCount + std::trunc(double{upgradesHelper.UpgradedValue()});
    return TruncateToInt(lastBackPackMultiplier * slots);
}

Vec3 BackPackController::GetOffset(int index) const {
    return ThingPositionHelper::OneDirectionPill(index, stockOffset, pickedRowWidth, pickedRowHeight);
}

bool BackPackController::IsMove() const {
    // A carrier without a PlayerMovement never counts as moving.
    return playerMovement && playerMovement->HasInput();
}

void BackPackController::SetIsUnpacking(bool value) {
    if (value == isUnpacking) return;
    isUnpacking = value;
    OnChangeUnpacking.Invoke(value);
}

bool BackPackController::ForbiddenByEstimatedThings(const ThingConfig* thingConfig) const {
    // An empty list of estimated things forbids nothing.
    return !estimatedThings.empty() && std::ranges::find(estimatedThings, thingConfig) == estimatedThings.end();
}

bool BackPackController::CanAddThing(const ThingConfig* thingConfig) const {
    if (ForbiddenByEstimatedThings(thingConfig) || IsFull()) return false;
    // The front item speaks for the whole pack when types may not mix. IsEmpty must be tested
    // first, since an empty vector has no front.
    return IsEmpty() || keepsDifferentTypes || myThings.front()->IsEqualThing(thingConfig);
}

void BackPackController::AddThing(ThingPtr thing, bool playSound) {
    // A refused thing is neither stored nor destroyed; it stays with the caller, as Restore relies
    // on.
    if (!CanAddThing(*thing)) return Log::Error("SaveThing: wrong thing!");
    // Count() is still the index of the new thing here, so this must come before the push.
    FlyToSlot(thing, Count());
    myThings.push_back(thing);
    OnThingAdded.Invoke(*thing);
    OnChange.Invoke();
    if (playSound && soundController) soundController->PlayPickItem();
}

ThingPtr BackPackController::CreateAtRoot(const ThingConfig& config) const {
    return config.CrateOne(root->Position(), root->Rotation());
}

void BackPackController::AddDebugThing(const ThingConfig* debugThing, int count) {
    for (int i = 0; debugThing && i < count && CanAddThing(debugThing); ++i) AddThing(CreateAtRoot(*debugThing), false);
}

template <class Matches>
ThingPtr BackPackController::FindTopmost(Matches matches) const {
    for (const ThingPtr& thing : std::views::reverse(myThings)) {
        if (matches(thing->Config())) return thing;
        // A pack of a single type needs one look: if the top item does not match, none below it
        // will.
        if (!keepsDifferentTypes) break;
    }
    return nullptr;
}

ThingPtr BackPackController::FindThing(const ThingConfig* thingConfig) const {
    // Null matches any thing, so the top one is returned.
    return FindTopmost([&](const ThingConfig* config) { return !thingConfig || config == thingConfig; });
}

ThingPtr BackPackController::FindAnyThing(const ThingSet* requiredThings) const {
    return FindTopmost([&](const ThingConfig* config) { return !requiredThings || requiredThings->contains(config); });
}

ThingPtr BackPackController::GetThing(const ThingConfig* thingConfig) {
    ThingPtr thing = FindThing(thingConfig);
    if (thing) RemoveThing(thing);
    return thing;
}

ThingPtr BackPackController::GetAnyThing(const ThingSet* requiredThings) {
    ThingPtr thing = FindAnyThing(requiredThings);
    if (thing) RemoveThing(thing);
    return thing;
}

const ThingConfig* BackPackController::GetAnyThingConfig(const ThingSet* requiredThings) const {
    const ThingPtr thing = FindAnyThing(requiredThings);
    return thing ? thing->Config() : nullptr;
}

bool BackPackController::ContainsThing(const ThingConfig* thingConfig) const {
    return FindThing(thingConfig) != nullptr;
}

bool BackPackController::ContainsAnyThing(const ThingSet* requiredThings) const {
    return FindAnyThing(requiredThings) != nullptr;
}

int BackPackController::CountOfThings(const ThingConfig* thingConfig) const {
    return thingConfig ? static_cast<int>(std::ranges::count(myThings, thingConfig, &Thing::Config)) : Count();
}

// The thing is passed by value, so this pointer stays valid when the vector's own entry is erased.
// The listeners are told even if the thing was not in the pack.
void BackPackController::RemoveThing(ThingPtr thing) {
    thing->SetParent(nullptr);
    const auto place = std::ranges::find(myThings, thing);
    if (place != myThings.end()) {
        const int index = static_cast<int>(place - myThings.begin());
        myThings.erase(place);
        // Only the things above the gap move down: with five things and index 2 removed, the new
        // indices 2 and 3 get new places.
        ReposeFrom(index);
    }
    OnThingRemoved.Invoke(*thing);
    ActionExtensions::SafeInvoke(OnChange);
}

void BackPackController::DestroyAll() {
    // The pack is emptied before the loop, so a listener to OnThingRemoved already finds it empty,
    // and the thing it is handed is not destroyed yet.
    for (const ThingPtr& thing : std::exchange(myThings, {})) {
        OnThingRemoved.Invoke(*thing);
        thing->Destroy();
    }
    OnChange.Invoke();
}

void BackPackController::FlyToSlot(const ThingPtr& thing, int index) {
    positionManager->MoveToNewOwner(thing, root, {.localPosition = GetOffset(index), .localScale = Vec3(stockScale)});
}

void BackPackController::ReposeFrom(int firstIndex) {
    for (int i = firstIndex; i < Count(); ++i) {
        // A thing that the position manager still handles gets its new slot through it; the others
        // are simply set in place.
        if (positionManager->Contains(*myThings[i])) {
            FlyToSlot(myThings[i], i);
        } else {
            myThings[i]->SetLocalPosition(GetOffset(i));
        }
    }
}

void BackPackController::MarkMeOnSaveData() {
    if (savable) SavableObjectBase::MarkMeOnSaveData();
}

void BackPackController::UpdateSavableData() {
    if (!savable) return;
    ThingCounts counts;
    // Only counts are kept, not the order: a stack of A, B, A is saved as two A and one B, and
    // comes back grouped by type.
    for (const ThingPtr& thing : myThings) ++counts[thing->Config()];

    BackPackSaveData record;
    for (const auto& [config, count] : counts) record.SavedThings.push_back({config->Name(), SavedCount(count)});
    GetSpecificSaveData().AddBackPack(GetSaveName(), std::move(record));
}

void BackPackController::Load() {
    if (!savable) return;
    const BackPackSaveData record = GetSpecificSaveData().BackPacks.ValueOr(GetSaveName(), {});
    // MaxThingsCount depends on this multiplier, so it is raised while the things come back and
    // reset below. With 12 slots, a multiplier of 1 and a loadMultiplier of 3, the limit during
    // loading is 36. Afterwards the pack may hold more than its usual limit.
    const int multiplier = std::exchange(lastBackPackMultiplier, std::max(lastBackPackMultiplier, loadMultiplier));
    for (const ThingsInfo& info : record.SavedThings) {
        // A saved name that the options no longer know is skipped, and the rest still loads.
        if (const ThingConfig* config = Game::GameConfig().ThingsOptions->FindByName(info.ThingName)) {
            Restore(*config, info.Count);
        }
    }
    lastBackPackMultiplier = multiplier;
    OnChange.Invoke();
}

void BackPackController::Restore(const ThingConfig& config, int count) {
    for (int i = 0; i < count; ++i) {
        const ThingPtr thing = CreateAtRoot(config);
        // Asked before AddThing, because adding the thing can itself fill the pack and change the
        // answer.
        const bool fits = CanAddThing(&config);
        AddThing(thing, false);
        // AddThing has refused this thing, so it is destroyed here. The rest of this type's count
        // is dropped, and Load goes on with the next type.
        if (!fits) return thing->Destroy();
    }
}

}  // namespace game
