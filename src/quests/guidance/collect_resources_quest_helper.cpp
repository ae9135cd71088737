/*
 * Works out where the player should go next to get an item. FindSource follows the recipe from the
 * item down to a sheep, a mining zone or a factory stop, and GetThingClosestTargetTransform
 * replaces that place with a recycler while the backpack needs emptying. Places at factories and
 * in mining zones are given through one shared anchor object. The helper listens to the backpack
 * and to the factory and zone it visited last, and passes their changes on as its own.
 */
#include "quests/guidance/collect_resources_quest_helper.h"

#include "characters/creatures/sheep_controller.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "world/buildings/building.h"
#include "world/landscape/landscape_zone.h"
#include "world/merchants/recycler.h"
#include "world/mining/mining_controller.h"
#include "world/production/factories/factory_controller.h"
#include "world/things/back_pack_controller.h"

namespace game {

namespace {

int SaturatedProduct(int a, int b) {
    return TruncateToInt(static_cast<double>(a) * b);
}

/// The nearest ground that lies a stride outside the zone's volume.
std::optional<Vec3> FindWayOut(const IMiningZone& zone, Vec3 from) {
    constexpr float kStride = 2;
    constexpr float kGroundSearchRadius = 0.5f;
    const Ref<Collider> volume = zone.ZoneObject().GetComponent<Collider>();
    if (!volume) return std::nullopt;

    const Bounds bounds = volume->WorldBounds();
    // The height is the zone object's, not that of the volume's centre, which in a tall volume can
    // lie farther above the ground than the search radius.
    const Vec3 middle = Flat(bounds.Center()) + kUp * zone.ZoneObject().Position().y;
    std::optional<Vec3> nearest;
    for (const Vec3& side : {kRight, -kRight, kForward, -kForward}) {
        // With an extent of 5, the point lies 7 from the middle. A side without walkable ground
        // close by is passed over, so the result can be empty.
        const auto ground = NavMesh::SamplePosition(middle + side * (bounds.Extents() + kStride), kGroundSearchRadius);
        if (ground && (!nearest || Distance(*ground, from) < Distance(*nearest, from))) nearest = ground;
    }
    return nearest;
}

}  // namespace

// Sheep and buildings are listed once, so those that appear later are not considered.
CollectResourcesQuestHelper::CollectResourcesQuestHelper(BackPackController& playerBackPack)
    : backPackController(playerBackPack),
      miningController(FindComponent<MiningController>()),
      sheeps(FindComponents<SheepController>()),
      buildings(FindComponents<Building>()) {
    playerBackPack.OnThingAdded.Subscribe(this, &CollectResourcesQuestHelper::RaiseChanged);
    playerBackPack.OnThingRemoved.Subscribe(this, &CollectResourcesQuestHelper::RaiseChanged);
    playerBackPack.OnChangeUnpacking.Subscribe(this, &CollectResourcesQuestHelper::RaiseChanged);
}

void CollectResourcesQuestHelper::Destroy() {
    engine::Destroy(anchorTransform);
}

std::optional<CollectResourceQuestResult> CollectResourcesQuestHelper::GetThingClosestTargetTransform(
    const ThingConfig* thing, CollectResourcesContext context) {
    const std::optional<CollectResourceQuestResult> source = FindSource(thing, context);
    // Otherwise a backpack that is full of other things would be sent for ever to what it cannot pick up.
    const bool isBlocked = source && backPackController->IsFull() && !IsLastFactoryInput(*source);
    // Making room starts with a full backpack and lasts until it is at most half full: with room
    // for 20 it goes on at 11 and stops at 10. Without this memory, the target would turn back as
    // soon as one item was gone.
    isMakingRoom =
        isBlocked || (isMakingRoom && backPackController->Count() > backPackController->MaxThingsCount() / 2);
    const Ref<Recycler> recycler = isMakingRoom ? GetClosestRecycler() : nullptr;
    return recycler ? CollectResourceQuestResult::At(recycler->Object()) : source;
}

std::optional<CollectResourceQuestResult> CollectResourcesQuestHelper::FindSource(const ThingConfig* thing,
                                                                                  CollectResourcesContext context) {
    // An item that comes up twice means a cycle of recipes, which ends the walk without a place.
    for (ThingSet visited; visited.insert(thing);) {
        if (IsWool(thing)) return CollectResourceQuestResult::At(GetClosestSheep()->Object());
        const Source source = SourceOf(thing);
        if (source.zone) return FindMiningSpot(*source.zone);
        if (!source.factory || !source.factory->Factory()->IsInitialized()) break;

        FactoryController& factory = *source.factory->Factory();
        Watch(factory);
        if (const auto stop = FindFactoryStop(factory, thing, context))
            return AnchorAt(*stop, source.factory->Object());

        const ProductionInfo& input = FindMissingInput(factory);
        // Both counts are restated in units of the input. With 2 logs per plank, 5 planks wanted
        // and 2 ready become 10 logs wanted and 4 ready.
        context = {SaturatedProduct(context.OutCount, input.Count),
                   SaturatedProduct(context.DestinationCount, input.Count)};
        thing = input.Thing;
    }
    return std::nullopt;
}

// Points to the source as a whole, not to the next stop, and leaves the anchor where it is.
std::optional<CollectResourceQuestResult> CollectResourcesQuestHelper::GetQuestTarget(const ThingConfig* thing) {
    if (IsWool(thing)) return CollectResourceQuestResult::At(GetClosestSheep()->Object());
    const auto [zone, building] = SourceOf(thing);
    if (building) {
        return {{building->Factory()->Object(), LandscapeZoneOf(building->Object())}};
    }
    if (zone && zone->GetNearest(PlayerPosition(), kAnyDistance).Successes) {
        return CollectResourceQuestResult::At(zone->ZoneObject());
    }
    Log::Error("Can't find position for quest!!!");
    return std::nullopt;
}

CollectResourcesQuestHelper::Source CollectResourcesQuestHelper::SourceOf(const ThingConfig* thing) {
    Source& source = sources[thing];
    // A source once found is kept, even if the player later comes nearer to another zone. A failed
    // search is repeated at the next call.
    if (source.zone || source.factory) return source;
    if (miningController) source.zone = miningController->FindClosest(thing, PlayerPosition());
    if (!source.zone) source.factory = FindFactoryBuilding(thing, buildings);
    return source;
}

bool CollectResourcesQuestHelper::IsWool(const ThingConfig* thing) const {
    // The first sheep stands for the flock. The result is false without sheep, which lets callers
    // go on to GetClosestSheep, as that needs at least one.
    return !sheeps.empty() && sheeps.front()->WoolConfig() == thing;
}

Ref<SheepController> CollectResourcesQuestHelper::GetClosestSheep() const {
    return *std::ranges::min_element(sheeps, {}, [this](const Ref<SheepController>& sheep) {
        // Sheep without health rank last, yet one is still returned when none has any left.
        return sheep->HealthCount() > 0 ? Distance(sheep->Object().Position(), PlayerPosition()) : kAnyDistance;
    });
}

Ref<Recycler> CollectResourcesQuestHelper::GetClosestRecycler() const {
    const std::vector<Ref<Recycler>> recyclers = FindComponents<Recycler>();
    const auto distance = [this](const Ref<Recycler>& it) {
        return Distance(it->Object().Position(), PlayerPosition());
    };
    return recyclers.empty() ? nullptr : *std::ranges::min_element(recyclers, {}, distance);
}

bool CollectResourcesQuestHelper::IsLastFactoryInput(const CollectResourceQuestResult& place) const {
    // FindFactoryStop's input position was given to the anchor, so an equal position identifies
    // that stop. FindSource has to run first, since it sets lastFactory.
    return lastFactory && place.Transform->Position() == lastFactory->InThingsPosition();
}

std::optional<Vec3> CollectResourcesQuestHelper::FindFactoryStop(const FactoryController& factory,
                                                                 const ThingConfig* thing,
                                                                 CollectResourcesContext& context) const {
    const std::vector<FactoryStation::Pile>& inputs = factory.InPiles();
    const auto canGive = [this](const FactoryStation::Pile& pile) {
        return !pile.IsFull() && CarriedBatches(pile.info) > 0;
    };
    if (inputs.empty()) return factory.OutThingsPosition();
    // A full backpack cannot take finished items, so it is unloaded before the output is
    // considered.
    if (backPackController->IsFull() && std::ranges::any_of(inputs, canGive)) return factory.InThingsPosition();

    const int carried = backPackController->CountOfThings(thing);
    const int capacity = backPackController->MaxThingsCount();
    // A reference, so the caller's context keeps the updated count when the walk goes on to an
    // input.
    int& ready = context.OutCount;
    if (factory.OutThingsCount() > 0 || factory.CanProductItems()) {
        ready = TruncateToInt(static_cast<double>(ready) + carried + factory.EstimatedThingsOnOut());
        if (ready >= context.DestinationCount || ready >= capacity) return factory.OutThingsPosition();
    }
    for (const FactoryStation::Pile& input : inputs) {
        // With nothing to give, the input is a dead end, however many finished items are carried.
        if (!canGive(input)) continue;
        // With 1 item carried and 6 logs at 2 each, 4 are expected, which is enough for a goal of
        // 4 with none ready.
        const int expected = carried + CarriedBatches(input.info);
        if (expected >= context.DestinationCount - ready || expected >= capacity) return factory.InThingsPosition();
    }
    return std::nullopt;
}

int CollectResourcesQuestHelper::CarriedBatches(const ProductionInfo& input) const {
    return input.Count > 0 ? backPackController->CountOfThings(input.Thing) / input.Count : 0;
}

const ProductionInfo& CollectResourcesQuestHelper::FindMissingInput(const FactoryController& factory) const {
    for (const FactoryStation::Pile& pile : factory.InPiles()) {
        if (pile.Count() < pile.info.Count) return pile.info;
    }
    // Each pile holds a batch, so the first input is topped up. FindFactoryStop has already dealt
    // with factories that have no input piles.
    return factory.Config()->InInfos.front();
}

std::optional<CollectResourceQuestResult> CollectResourcesQuestHelper::FindMiningSpot(IMiningZone& zone) {
    Watch(zone);
    const NearestBlock block = zone.GetNearest(zone.ZoneObject().Position(), kAnyDistance);
    // A zone that is mined out grows back only once its miners have left it.
    const std::optional<Vec3> spot = block.Successes ? block.BlockPosition : FindWayOut(zone, PlayerPosition());
    if (!spot) return std::nullopt;
    return AnchorAt(*spot, zone.ZoneObject());
}

CollectResourceQuestResult CollectResourcesQuestHelper::AnchorAt(Vec3 position, SceneObject& inZoneOf) {
    // The same object is moved each time, so an earlier result follows the newest position.
    if (!anchorTransform) anchorTransform = SceneObject::Create("anchorTransform");
    anchorTransform->SetPosition(position);
    return {anchorTransform, LandscapeZoneOf(inZoneOf)};
}

void CollectResourcesQuestHelper::Watch(FactoryController& factory) {
    // Returning early prevents a second subscription. When the walk passes several factories, the
    // last one stays watched.
    if (lastFactory == &factory) return;
    if (lastFactory) lastFactory->OnProduced.Unsubscribe(this);
    lastFactory = factory;
    factory.OnProduced.Subscribe(this, &CollectResourcesQuestHelper::RaiseChanged);
}

void CollectResourcesQuestHelper::Watch(IMiningZone& zone) {
    if (lastMiningZone == &zone) return;
    if (lastMiningZone) lastMiningZone->OnChange.Unsubscribe(this);
    lastMiningZone = zone;
    zone.OnChange.Subscribe(this, &CollectResourcesQuestHelper::RaiseChanged);
}

Vec3 CollectResourcesQuestHelper::PlayerPosition() const {
    return backPackController->Object().Position();
}

}  // namespace game
