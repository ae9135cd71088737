/*
 * Runs a construction site: it builds the nodes from the configuration, takes items from backpacks
 * inside the trigger, puts them in nodes, and saves and restores which are filled. Each backpack
 * has its own `Pull` routine, which hands items one by one to `Accept`. Backpacks, the
 * interstitial's reward, `ForceFill` and `Load` all go through `Fill`, followed by `CommitChange`,
 * which brings the derived counts up to date before listeners hear of it. `ClearChilds` must come
 * before `Init`.
 */
#include "world/patterns/things_pattern.h"

#include "characters/upgrades/user_unit.h"
#include "engine/physics/collider.h"
#include "foundation/game.h"
#include "foundation/remote/parsed_remote_data.h"
#include "foundation/sound/character_sounds_controller.h"
#include "interface/ads/interstitials_controller.h"
#include "world/patterns/increased_patterns_controller.h"
#include "world/patterns/parsed_remote_pattern_stages_data.h"
#include "world/things/back_pack_controller.h"
#include "world/things/thing.h"
#include "world/things/things_position_manager.h"
#include "world/triggers/trigger_relay.h"

namespace game {
namespace {

Flight FlightTo(const ThingsPatternConfig::Node& node) {
    return {.localPosition = node.Position, .localRotation = node.Rotation, .localScale = node.Scale};
}

// Null unless the body has a backpack that is able to build.
Ref<BackPackController> BuilderOf(const Collider& body) {
    const auto backPack = body.GetComponent<BackPackController>();
    return backPack && backPack->AbleBuildThings() ? backPack : nullptr;
}

}  // namespace

REGISTER_TYPE(ThingsPattern);

void ThingsPattern::Describe(Schema<ThingsPattern>& schema) {
    schema.Field("triggerCollider", &ThingsPattern::triggerCollider);
    schema.Field("delay", &ThingsPattern::delay);
    schema.Field("customSaveName", &ThingsPattern::customSaveName);
    schema.Field("patternConfig", &ThingsPattern::patternConfig);
    schema.Field("showAdsOnClearUnit", &ThingsPattern::showAdsOnClearUnit);
}

void ThingsPattern::OnCreate() {
    SavableObjectBase::OnCreate();
    positionManager = FindComponent<ThingsPositionManager>();
    ClearChilds();
    Init();
}

void ThingsPattern::OnEnable() {
    if (!triggerCollider) return;
    TriggerRelay& relay = TriggerRelay::Of(*triggerCollider);
    relay.OnEnter.Subscribe(this, &ThingsPattern::OnUnitEnter);
    relay.OnExit.Subscribe(this, &ThingsPattern::OnUnitExit);
}

void ThingsPattern::OnStart() {
    GenerateIncreasedPatterns();
    SavableObjectBase::OnStart();
}

void ThingsPattern::OnDisable() {
    if (const auto relay = triggerCollider ? triggerCollider->GetComponent<TriggerRelay>() : nullptr) {
        relay->OnEnter.Unsubscribe(this);
        relay->OnExit.Unsubscribe(this);
    }
    // A site switched off with a backpack inside, as when its building is raised, hears no exit: it lets go here.
    for (const Ref<BackPackController>& backPack : activeGettingRoutines.StopAll()) {
        // The routines are already stopped, so none can set the flag again.
        if (backPack) backPack->SetIsUnpacking(false);
    }
}

// Items already in nodes are destroyed, not carried over to the new configuration.
void ThingsPattern::SetPatternConfig(const ThingsPatternConfig* config) {
    patternConfig = config;
    ClearChilds();
    Init();
}

void ThingsPattern::MarkAsMainConstruction() {
    isMainConstruction = true;
    showAdsOnClearUnit = Game::InterstitialsController().ShowAdsOnPutOnMainBuilding();
}

// The nodes.

void ThingsPattern::ClearChilds() {
    // Empties all that `Init` builds. The remote coefficients and their remainders are kept.
    for (const auto& [config, nodes] : nodesMap) {
        for (const PatternNode& node : nodes) {
            if (node.IsFilled()) node.CurrentThing->Destroy();
        }
    }
    for (SceneObject* child : Object().Children()) Destroy(child);
    nodesMap.clear();
    nodesEstimatedCount.clear();
    requiredThings.clear();
    allThingTypes.clear();
    lastNodes.clear();
}

// Appends to the node lists, so a second call without `ClearChilds` would double the nodes.
void ThingsPattern::Init() {
    for (const PatternStage& stage : Game::ParsedRemoteData().PatternStagesData().GetStages(*this)) {
        // Items named by a stage get an entry even when no node asks for them;
        // `UpdateRequiredThings` then sets the real count for those with nodes.
        for (const StageThing& demand : stage.CompleteThings) nodesEstimatedCount[demand.Thing] = 0;
    }
    for (int i = 0; patternConfig && i < std::ssize(patternConfig->Nodes); ++i) {
        const ThingsPatternConfig::Node& node = patternConfig->Nodes[i];
        if (!node.Thing) continue;
        // The index is the place in the configuration, counting nodes skipped for lack of an item,
        // because saves refer to it.
        nodesMap[node.Thing].push_back({.Node = node, .NodeIndex = i});
        allThingTypes.insert(node.Thing);
    }
    UpdateRequiredThings();
}

// Recounts everything from the nodes. With 10 nodes of which 7 are filled, the missing counts add
// up to 3 and `fillRate` is 0.7; without nodes it is 0.
void ThingsPattern::UpdateRequiredThings() {
    size_t total = 0;
    size_t empty = 0;
    for (const auto& [config, nodes] : nodesMap) {
        const auto missing = static_cast<int>(std::ranges::count(nodes, false, &PatternNode::IsFilled));
        nodesEstimatedCount[config] = missing;
        if (missing > 0) {
            requiredThings.insert(config);
        } else {
            requiredThings.erase(config);
        }
        total += nodes.size();
        empty += missing;
    }
    fillRate = total > 0 ? static_cast<float>(total - empty) / static_cast<float>(total) : 0;
}

void ThingsPattern::CommitChange() {
    // Comes first so that listeners see the new counts.
    UpdateRequiredThings();
    OnChange.Invoke();
}

int ThingsPattern::GetCountOfNodes(const ThingConfig* thing) const {
    const auto* nodes = nodesMap.Find(thing);
    return nodes ? static_cast<int>(nodes->size()) : 0;
}

int ThingsPattern::GetCountOfThings(const ThingConfig* thing) const {
    const auto* nodes = nodesMap.Find(thing);
    return nodes ? static_cast<int>(std::ranges::count_if(*nodes, &PatternNode::IsFilled)) : 0;
}

// The first empty node in the configuration's order, or null. The pointer goes into `nodesMap` and
// must not be kept across `ClearChilds` or `Init`.
PatternNode* ThingsPattern::FindEmptyNode(const ThingConfig* config) {
    auto* nodes = nodesMap.Find(config);
    if (!nodes) return nullptr;
    const auto node = std::ranges::find(*nodes, false, &PatternNode::IsFilled);
    return node == nodes->end() ? nullptr : &*node;
}

void ThingsPattern::Fill(PatternNode& node, ThingPtr thing) {
    // Set before the flight starts, so an item under way already counts as placed and its node is
    // not given out twice.
    node.CurrentThing = thing;
    if (Object().IsActive()) {
        positionManager->MoveToNewOwner(std::move(thing), Object(), FlightTo(node.Node));
    } else {
        // An inactive site puts the item in place at once, without a flight.
        thing->Attach(Object(), node.Node.Position, Euler(node.Node.Rotation), node.Node.Scale);
    }
}

// Fills the empty nodes that the predicate selects with newly made items, and commits once for all
// of them.
template <class Selects>
void ThingsPattern::FillNodes(Selects selects) {
    for (auto& [config, nodes] : nodesMap) {
        for (PatternNode& node : nodes) {
            if (!node.IsFilled() && selects(node)) Fill(node, config->CrateOne(Object().Position()));
        }
    }
    CommitChange();
}

void ThingsPattern::ForceFill() {
    FillNodes([](const PatternNode&) { return true; });
}

// The remote coefficients.

void ThingsPattern::GenerateIncreasedPatterns() {
    if (!patternConfig) return;
    for (const auto& [config, coefficient] : Game::IncreasedPatternsController().GetPatterns(*patternConfig)) {
        if (increasedPatterns.contains(config)) {
            Log::Error("Already has config = {}", config->Name());
        } else {
            // A coefficient of 2.5 stores 1.5, the nodes filled beyond the first. One of 0.25
            // stores -0.75, and the negative sign marks items of which several fill one node.
            increasedPatterns[config] = {.CoefficientPerPlacement = coefficient - 1,
                                         .VisualPlacementCoefficient = coefficient};
        }
    }
}

float ThingsPattern::GetIncreasedPatternVisualCoefficient(const ThingConfig* thing) const {
    return increasedPatterns.ValueOr(thing, {}).VisualPlacementCoefficient;
}

// Turns nodes into items, rounded up: 7 nodes at a coefficient of 2.5 are 2.8 items, so 3.
int ThingsPattern::GetPatternValueWithCoefficient(int count, const ThingConfig* thing) const {
    return CeilToInt(static_cast<float>(count) / GetIncreasedPatternVisualCoefficient(thing));
}

// Items taken in but not yet visible as a node. At a coefficient of 0.25, three items leave a
// remainder of 0.75, which gives 3.
int ThingsPattern::GetAdditivePlacedVisualThingCount(const ThingConfig* thing) const {
    const IncreasedPatternInfo info = increasedPatterns.ValueOr(thing, {});
    return info.CoefficientPerPlacement < 0 ? TruncateToInt(info.CurrentValue / info.VisualPlacementCoefficient) : 0;
}

// Carries the fraction over in `CurrentValue`, so call it once per item taken. From a remainder of
// 0, a coefficient of 2.5 gives 2 nodes and leaves 0.5, then gives 3 and leaves 0. At 0.25, three
// items give 0 and the fourth gives 1.
int ThingsPattern::CountNodesFilledBy(const ThingConfig* config) {
    IncreasedPatternInfo* info = increasedPatterns.Find(config);
    if (!info) return 1;
    const bool needsSeveralItems = info->CoefficientPerPlacement < 0;
    info->CurrentValue += needsSeveralItems ? info->VisualPlacementCoefficient : info->CoefficientPerPlacement;
    const float whole = std::floor(info->CurrentValue);
    info->CurrentValue -= whole;
    return TruncateToInt(needsSeveralItems ? whole : whole + 1);
}

// Taking from backpacks.

void ThingsPattern::OnUnitEnter(TriggerRelay&, Collider& other) {
    const auto backPack = BuilderOf(other);
    if (!backPack) return;
    // Entering again replaces the running routine, so that one backpack is never pulled from twice
    // at once.
    if (activeGettingRoutines.Stop(backPack)) backPack->SetIsUnpacking(false);
    activeGettingRoutines.Start(*this, backPack, Pull(backPack));
}

void ThingsPattern::OnUnitExit(TriggerRelay&, Collider& other) {
    const auto backPack = BuilderOf(other);
    if (!backPack) return;
    backPack->SetIsUnpacking(false);
    activeGettingRoutines.Stop(backPack);
}

// Looks at the lock, the backpack and the wanted items anew each frame, so changes take effect
// while the unit stands there. It ends when the backpack is gone or the routine is stopped.
Routine ThingsPattern::Pull(Ref<BackPackController> backPack) {
    OfferInterstitial(*backPack);
    while (backPack) {
        // The main construction takes items even when the backpack can't place.
        if (!isLocked && (isMainConstruction || backPack->CanPlace())) {
            const ThingSet wanted = WantedThings();
            backPack->SetIsUnpacking(backPack->ContainsAnyThing(&wanted));
            // Waiting here lets `delay` set the pace between items.
            if (const ThingPtr thing = backPack->GetAnyThing(&wanted)) co_await Accept(thing, backPack);
        }
        co_await NextFrame();
    }
}

ThingSet ThingsPattern::WantedThings() {
    if (!allowToGrabThings) return requiredThings;
    // Narrows the stored set itself, so an item no longer required also leaves
    // `allowToGrabThings`. Without such a set, everything required is wanted.
    allowToGrabThings->IntersectWith(requiredThings);
    return *allowToGrabThings;
}

Routine ThingsPattern::Accept(ThingPtr thing, Ref<BackPackController> giver) {
    if (const int count = CountNodesFilledBy(thing->Config()); count > 0) {
        Place(thing, count, *giver);
    } else {
        Absorb(*thing, *giver);
        // Together with the wait below, an item that fills no node takes twice the delay.
        co_await Seconds(delay);
    }
    // `Place` has committed each node already; after `Absorb` this is the only commit.
    CommitChange();
    co_await Seconds(delay);
}

void ThingsPattern::Place(const ThingPtr& thing, int count, const BackPackController& giver) {
    const ThingConfig* config = thing->Config();
    for (int i = 0; i < count; ++i) {
        PatternNode* node = FindEmptyNode(config);
        // Stops when the nodes run out: a count of 3 with 2 empty nodes fills 2.
        if (!node) return;
        // The given item takes the first node; the others get new items that start from the giver.
        Fill(*node, i == 0 ? thing : config->CrateOne(giver.Object().Position()));
        lastNodes[config] = node->Node;
        // Marked for saving before it is told: a quest that it completes stores the site with its payment.
        CommitChange();
        Announce(config, giver);
    }
}

// A stand-in flies into the block placed last, so that the player sees the item arrive.
void ThingsPattern::Absorb(Thing& thing, const BackPackController& giver) {
    const ThingConfig* config = thing.Config();
    Announce(config, giver);
    thing.Destroy();

    // Before any placement the first node of the item is the target. It is looked up in either
    // case, so the item must have a node, as every required one does.
    Flight flight = FlightTo(lastNodes.ValueOr(config, nodesMap[config].front().Node));
    flight.punchOnEnd = false;
    flight.onArrive = {this, [](Thing& standIn) { standIn.Destroy(); }};
    positionManager->MoveToNewOwner(config->CrateOne(giver.Object().Position()), Object(), std::move(flight));
}

void ThingsPattern::Announce(const ThingConfig* config, const BackPackController& giver) const {
    OnThingPlaced.Invoke(config);
    if (const auto sounds = giver.GetComponent<CharacterSoundsController>()) sounds->PlayDropItem();
}

// The interstitial of the main construction.

void ThingsPattern::OfferInterstitial(BackPackController& backPack) {
    // Offered only for the player's backpack, and only when it holds something the site still
    // needs.
    if (!showAdsOnClearUnit || !backPack.GetComponent<UserUnit>() || !backPack.ContainsAnyThing(&requiredThings))
        return;
    lastBackPack = backPack;
    InterstitialsController& ads = Game::InterstitialsController();
    if (!ads.AbleShowOnPutResourcesOnMainBuilding()) return;
    // Leaves a single subscription when the offer is repeated. Subscribing comes before showing,
    // so that the event can't be missed.
    ads.OnInterstitialTimePassed.Unsubscribe(this);
    ads.OnInterstitialTimePassed.Subscribe(this, &ThingsPattern::OnInterstitialTimePassed);
    ads.ShowInterstitial(InterstitialType::PutResourcesOnMainBuilding);
}

// Places up to one item per second watched: 5 seconds place at most 5. Each fills one node,
// whatever its remote coefficient. The subscription and `lastBackPack` are cleared first, so one
// offer pays once.
void ThingsPattern::OnInterstitialTimePassed(int seconds) {
    Game::InterstitialsController().OnInterstitialTimePassed.Unsubscribe(this);
    const Ref<BackPackController> backPack = std::exchange(lastBackPack, nullptr);
    if (!backPack) return;

    ThingSet wanted = WantedThings();
    for (; seconds > 0 && backPack->ContainsAnyThing(&wanted); --seconds) {
        const ThingPtr thing = backPack->GetAnyThing(&wanted);
        // A wanted item is also required and so has an empty node, which is why the result is not
        // checked for null.
        Fill(*FindEmptyNode(thing->Config()), thing);
        CommitChange();
        OnThingPlaced.Invoke(thing->Config());
        // `CommitChange` has just refreshed `requiredThings`. Without this, an item whose last
        // node was filled would be taken again and find no node.
        wanted.IntersectWith(requiredThings);
    }
    CommitChange();
}

// Saving.

std::string ThingsPattern::GetSaveName() const {
    // A custom name wins over the configuration's; with neither, the name is empty.
    return customSaveName.empty() && patternConfig ? patternConfig->Name() : customSaveName;
}

void ThingsPattern::UpdateSavableData() {
    PatternSaveData record;
    record.IsCompleted = IsCompleted();
    for (const auto& [config, nodes] : nodesMap) {
        for (const PatternNode& node : nodes) {
            // A completed site stores only the flag, and `Load` then fills every node the
            // configuration has. Indexes are stored in 16 bits, so they must stay below 65536.
            if (node.IsFilled() && !record.IsCompleted) record.Indexes.push_back(static_cast<uint16_t>(node.NodeIndex));
        }
    }
    GetSpecificSaveData().AddPattern(GetSaveName(), std::move(record));
}

void ThingsPattern::Load() {
    ClearChilds();
    Init();
    PatternSaveData record = GetSpecificSaveData().Patterns.ValueOr(GetSaveName(), {});
    // The search below needs ascending order, but indexes are saved grouped by item: nodes for
    // items A, B, A are stored as 0, 2, 1.
    std::ranges::sort(record.Indexes);
    FillNodes([&](const PatternNode& node) {
        return record.IsCompleted || std::binary_search(record.Indexes.begin(), record.Indexes.end(), node.NodeIndex);
    });
}

}  // namespace game
