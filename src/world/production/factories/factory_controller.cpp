/*
 * Runs a factory: it takes input items from backpacks, turns them into output items batch by
 * batch, and hands those out again. Two stations of piles are the state that everything shares.
 * The production routine and the catch-up after an interstitial both change them through the same
 * batch step, while a routine for each visiting backpack fills the inputs or empties the outputs.
 * The stations have to be laid out before any of these run and before a save is restored. Boosts
 * and upgrades only alter the length of a cycle.
 */
#include "world/production/factories/factory_controller.h"

#include "characters/aspects/character_aspects_controller.h"
#include "characters/upgrades/character_upgrades_controller.h"
#include "characters/upgrades/user_unit.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/world_label.h"
#include "foundation/game.h"
#include "foundation/remote/ab_controller.h"
#include "foundation/sound/character_sounds_controller.h"
#include "interface/ads/ads_bonuses_block_panel.h"
#include "interface/ads/interstitials_controller.h"
#include "interface/ads/mining_unit_interstitial_controller.h"
#include "interface/hud/game_ui_controller.h"
#include "interface/sdk/orvane.h"
#include "interface/widgets/factory_progressbar.h"
#include "interface/widgets/ui_object_infos_panel.h"
#include "world/buildings/building.h"
#include "world/landscape/landscape_zone.h"
#include "world/production/factories/advertesiment_module.h"
#include "world/production/factories/factory_visual.h"
#include "world/things/back_pack_controller.h"
#include "world/things/thing.h"
#include "world/things/things_position_manager.h"

namespace game {
namespace {

using Pile = FactoryStation::Pile;
using Side = FactoryStation::Side;

/// Seconds between two looks at whether there is work.
constexpr float kPollInterval = 0.2f;
// The estimate for a recipe without inputs, which no pile limits.
constexpr int kMostEstimatedBatches = 9999;

constexpr Vec3 kJumpTarget{0, 0.6f, 0};
constexpr float kJumpPower = 0.1f;
constexpr float kShakeStrength = 5;
constexpr int kShakeVibrato = 2;
constexpr float kShakeRandomness = 90;

// Zero, when there is no point, stands for the factory's own position, as callers add the result
// to it.
Vec3 FirstPoint(const std::vector<FactoryVisualIconPosition>& layouts) {
    return layouts.empty() || layouts.front().Positions.empty() ? kZero : layouts.front().Positions.front();
}

/// The authored layout of that many points, or else a row around the first point that there is.
std::vector<Vec3> ChooseLayout(const std::vector<FactoryVisualIconPosition>& layouts, size_t count) {
    for (const FactoryVisualIconPosition& layout : layouts) {
        if (layout.Positions.size() == count) return layout.Positions;
    }
    Log::Error("Error while try to set icons!");
    std::vector<Vec3> row;
    const float farEnd = (static_cast<float>(count) - 1) / 2;
    // The row is centred on the point and runs from far to near: three entries stand at +1, 0 and
    // -1 along the forward axis.
    for (size_t k = 0; k < count; ++k) row.push_back(FirstPoint(layouts) + kForward * (farEnd - static_cast<float>(k)));
    return row;
}

}  // namespace

REGISTER_TYPE(FactoryController);
REGISTER_TYPE(FactorySceneLinkController);

void FactoryVisualIconPosition::Describe(Schema<FactoryVisualIconPosition>& schema) {
    schema.Field("Positions", &FactoryVisualIconPosition::Positions);
}

void FactorySceneLinkController::Describe(Schema<FactorySceneLinkController>& schema) {
    schema.Field("factory", &FactorySceneLinkController::factory).Required();
}

void FactoryController::Describe(Schema<FactoryController>& schema) {
    schema.Field("factoryConfig", &FactoryController::factoryConfig).Required();
    schema.Field("inThingsTrigger", &FactoryController::inThingsTrigger);
    schema.Field("outThingTrigger", &FactoryController::outThingTrigger);
    schema.Field("factoryVisualAnchor", &FactoryController::factoryVisualAnchor);
    schema.Field("factoryNameText", &FactoryController::factoryNameText);
    schema.Field("advertisementModuleConfig", &FactoryController::advertisementModuleConfig);
    schema.Field("iconTemplate", &FactoryController::iconTemplate);
    schema.Field("inPositions", &FactoryController::inPositions);
    schema.Field("outPositions", &FactoryController::outPositions);
    schema.Field("spawnPositionsYOffset", &FactoryController::spawnPositionsYOffset);
    schema.Field("progressbarTemplate", &FactoryController::progressbarTemplate);
    schema.Field("objectToDeactivate", &FactoryController::objectToDeactivate);
    schema.Field("groundRenderers", &FactoryController::groundRenderers);
}

FactoryController::FactoryController() = default;
FactoryController::~FactoryController() = default;

// The order matters: the visuals lay out the stations that the areas and routines work on, and the
// progress bar has to exist before production first shows or hides it.
void FactoryController::OnCreate() {
    SavableObjectBase::OnCreate();
    isInitialized = true;
    InitializeVisuals();
    CreateBoost();
    positionManager = FindComponent<ThingsPositionManager>();
    WatchAreas();
    CreateProgressbar();
    if (objectToDeactivate) objectToDeactivate->SetActive(false);

    Game::InterstitialsController().OnInterstitialTimePassed.Subscribe(this, &FactoryController::RewindTime);
    Game::CharacterUpgradesController().OnUpgradeIncreased.Subscribe(this, &FactoryController::OnUpgradeIncreased);
    // The event tells only of later upgrades, so the level already reached is applied by hand.
    OnUpgradeIncreased(UpgradeType::FactorySpeed);

    if (const auto building = Object().GetComponentInParent<Building>()) {
        landscapeConfig = LandscapeZoneOf(building->Object());
    }
    StartRoutine(Produce());
    StartRoutine(ShowWork());
}

void FactoryController::OnStart() {
    SavableObjectBase::OnStart();
    countThingsToShowAds = Game::InterstitialsController().CountPutResourcesToShow();
    WatchBoosts();
}

void FactoryController::OnUpdate() {
    if (advertisementModule) advertisementModule->CustomUpdate(Time::Delta());
}

void FactoryController::OnDisable() {
    // The bar was added to the panel and not to this object, so it has to be hidden explicitly.
    ShowProgressbar(false);
}

// The look.

void FactoryController::InitializeVisuals() {
    // Both creation and loading come through here, whichever is first. A second pass would replace
    // the stations and lose the counts restored into them.
    if (std::exchange(hasVisuals, true)) return;
    if (factoryNameText) factoryNameText->SetText(Orvane::getLocalizedString(factoryConfig->FactoryName.key));
    input = LayOutStation(Side::In);
    output = LayOutStation(Side::Out);
    if (factoryConfig->VisualTemplate) {
        visual = Instantiate<FactoryVisual>(factoryConfig->VisualTemplate, factoryVisualAnchor);
    }
    if (!factoryConfig->GroundMaterial) return;
    for (const Ref<MeshRenderer>& ground : groundRenderers) ground->SetMaterial(factoryConfig->GroundMaterial);
}

FactoryStation FactoryController::LayOutStation(Side side) {
    const std::vector<ProductionInfo>& entries = side == Side::In ? factoryConfig->InInfos : factoryConfig->OutInfos;
    // The layout has exactly one point for each entry, which makes the indexing below valid.
    const std::vector<Vec3> points = ChooseLayout(side == Side::In ? inPositions : outPositions, entries.size());
    std::vector<Pile> piles;
    for (size_t k = 0; k < entries.size(); ++k) {
        if (const auto icon = iconTemplate ? Instantiate<FactoryIcon>(iconTemplate, Object()) : nullptr) {
            icon->Initialize(entries[k], side == Side::In, factoryConfig->ArrowColor);
            icon->Object().SetPosition(Object().Position() + points[k]);
        }
        // The pile's base stays relative to the factory, unlike the icon's position above. A pile
        // is made even when there is no icon.
        piles.push_back({.info = entries[k], .base = points[k] + kUp * spawnPositionsYOffset});
    }
    return {Object(), side, std::move(piles)};
}

void FactoryController::CreateProgressbar() {
    const auto panel = FindComponent<UiObjectInfosPanel>();
    if (!progressbarTemplate || !panel) return;
    progressbar = panel->AddElement<FactoryProgressbar>(progressbarTemplate, Object(), false);
    if (progressbar) progressbar->Init(*this);
}

void FactoryController::ShowProgressbar(bool shown) const {
    if (progressbar) progressbar->Object().SetActive(shown);
}

void FactoryController::SetIsLocked(bool value) {
    isLocked = value;
    if (factoryNameText) factoryNameText->Object().SetActive(!isLocked);
}

Routine FactoryController::ShowWork() {
    if (!visual) co_return;
    // Both effects are silenced, as only one of them is driven below and the other has to stay
    // off.
    if (visual->WorkFX) visual->WorkFX->SetEmissionEnabled(false);
    if (visual->GreatFX) visual->GreatFX->SetEmissionEnabled(false);
    const bool punchFactory = Game::AbController().RemoteData().punchFactory;
    // The great effect needs both the remote switch and a visual that has one; otherwise the
    // ordinary effect serves. If that is missing too, the loop below ends at once and the factory
    // does not jump either.
    const Ref<ParticleSystem> effect = punchFactory && visual->GreatFX ? visual->GreatFX : visual->WorkFX;

    while (effect) {
        const bool working = CanProductItems();
        effect->SetEmissionEnabled(working);
        if (working && punchFactory && factoryVisualAnchor) {
            // Finishes the previous jump and shake first, so that the new ones start from rest and
            // the offsets cannot add up.
            Tweens::Complete(*factoryVisualAnchor);
            Tweens::LocalJump(*factoryVisualAnchor, kJumpTarget, kJumpPower, 1, kPollInterval);
            Tweens::ShakeRotation(*factoryVisualAnchor, kPollInterval, kShakeStrength, kShakeVibrato, kShakeRandomness);
        }
        co_await Seconds(kPollInterval);
    }
}

// Production.

const ThingConfig* FactoryController::FirstInThingConfig() const {
    return factoryConfig->InInfos.empty() ? nullptr : factoryConfig->InInfos.front().Thing;
}

Vec3 FactoryController::InThingsPosition() const {
    return Object().Position() + FirstPoint(inPositions);
}

Vec3 FactoryController::OutThingsPosition() const {
    return Object().Position() + FirstPoint(outPositions);
}

// One full output pile stops the whole factory, even while the others have room. With no inputs
// the first condition holds by itself.
bool FactoryController::CanProductItems() const {
    return std::ranges::all_of(input.Piles(), &Pile::HoldsBatch) && std::ranges::none_of(output.Piles(), &Pile::IsFull);
}

int FactoryController::EstimatedThingsOnOut() const {
    int batches = kMostEstimatedBatches;
    for (const Pile& pile : input.Piles()) {
        // The scarcest input decides: 10 items at 3 a batch allow 3 batches, 4 items at 2 a batch
        // allow 2, so the result is 2. A count of zero yields no batch instead of a division by
        // zero.
        batches = std::min(batches, pile.info.Count > 0 ? pile.Count() / pile.info.Count : 0);
    }
    return OutThingsCount() + batches;
}

// The boost replaces the configured delay rather than scaling it. Upgrades are not included.
float FactoryController::BaseProductionTime() const {
    const float delay = factoryConfig->ProductionDelay;
    return advertisementModule ? advertisementModule->CalculateProductionTime(delay) : delay;
}

float FactoryController::CalculateProductionTime() const {
    // The factor multiplies the time, so a value below 1 makes the factory faster.
    return BaseProductionTime() * productionAcceleration;
}

float FactoryController::ProgressFactor() const {
    const float cycle = CalculateProductionTime();
    // With 0.5 seconds left of a cycle of 2 this gives 0.75. A cycle without length counts as
    // finished, which also avoids the division.
    return cycle > 0 ? 1 - currentProgressTime / cycle : 1;
}

void FactoryController::OnUpgradeIncreased(UpgradeType type) {
    if (type != UpgradeType::FactorySpeed) return;
    // Without such an upgrade the speed stays as it is.
    if (const auto* upgrade = Game::CharacterUpgradesController().GetUpgrade(type))
        UpgradeFactorySpeed(upgrade->Value());
}

Routine FactoryController::Produce() {
    while (true) {
        ShowProgressbar(CanProductItems());
        if (!CanProductItems()) {
            // Waits in real time, so the factory looks for work even while game time stands still.
            co_await RealSeconds(kPollInterval);
            continue;
        }
        // A cycle lasts a frame at least, so that one of no time cannot hold the frame for ever.
        currentProgressTime = CalculateProductionTime();
        do {
            co_await NextFrame();
            // Stops at zero, so progress never shows more than a full cycle. The surplus of the
            // last frame is dropped and not credited to the next cycle.
            currentProgressTime = std::max(currentProgressTime - Time::Delta(), 0.0f);
        } while (currentProgressTime > 0);
        RunBatch();
        // Raised for batches of this loop only; those that are caught up in `RewindTime` raise
        // `OnChange` alone.
        OnProduced.Invoke();
    }
}

// Listeners hear of the change once, after inputs and outputs are both up to date, and so do not
// see a half-finished batch.
void FactoryController::RunBatch() {
    for (Pile& pile : input.Piles()) {
        // A catch-up during the cycle may have left fewer.
        for (int i = 0; i < pile.info.Count && pile.Count() > 0; ++i) TakeTop(pile.things)->Destroy();
    }
    for (Pile& pile : output.Piles()) output.Grow(pile, pile.info.Count);
    OnChange.Invoke();
}

// Runs the batches that would have fitted into the seconds that passed: 30 seconds at a cycle of 4
// give 7, or fewer if the inputs run out or an output fills up. The cycle in progress keeps its
// remaining time.
void FactoryController::RewindTime(int seconds) {
    const float cycle = BaseProductionTime();
    // A cycle of zero could not be divided by, and negative time has nothing to catch up on.
    if (cycle <= 0 || seconds < 0) return;
    for (int left = TruncateToInt(static_cast<float>(seconds) / cycle); left > 0 && CanProductItems(); --left)
        RunBatch();
    OnChange.Invoke();
}

// The exchange with backpacks.

void FactoryController::WatchAreas() {
    // A collider that is no trigger is only reported; it is watched all the same.
    if (inThingsTrigger && !inThingsTrigger->IsTrigger()) Log::Error("acceptor is not triger!");
    if (outThingTrigger && !outThingTrigger->IsTrigger()) Log::Error("giveAway is not triger!");
    inThingsRoutines.Watch(inThingsTrigger, *this, std::bind_front(&FactoryController::Intake, this));
    outThingsRoutines.Watch(outThingTrigger, *this, std::bind_front(&FactoryController::GiveAway, this));
}

// Serves one backpack for the length of its visit. It has to be allowed both to take from and to
// give to factories.
Routine FactoryController::Intake(Ref<BackPackController> backPack) {
    if (!backPack->AbleGetFromFactory() || !backPack->AbleGiveToFactory()) co_return;
    // Judged once, on arrival: with a threshold of 10, a backpack that brings 12 inputs may lead
    // to an interstitial when the last one is handed over, and one that brings 6 may not.
    bool mayShowAds = CountInputsIn(*backPack) >= countThingsToShowAds;
    // Asked again after each wait, since the backpack may have been destroyed in the meantime.
    while (backPack) {
        if (!backPack->CanPlace()) {
            // Waits a single frame and not the exchange delay, so the hand-over starts as soon as
            // the backpack is ready.
            co_await NextFrame();
            continue;
        }
        TakeOneFrom(*backPack);
        if (mayShowAds && CountInputsIn(*backPack) == 0) {
            // Cleared before showing, so that one visit leads to one interstitial at most.
            mayShowAds = false;
            if (const auto miner = backPack->GetComponent<MiningUnitInterstitialController>())
                miner->ClearAdsMiningItem();
            Game::InterstitialsController().ShowInterstitial(InterstitialType::PutResources);
        }
        co_await Seconds(factoryConfig->InOutDelay);
    }
}

int FactoryController::CountInputsIn(const BackPackController& backPack) const {
    int count = 0;
    for (const Pile& pile : input.Piles()) count += backPack.CountOfThings(pile.info.Thing);
    return count;
}

// Hands over at most one item a call. The piles are tried in the recipe's order, so the first
// input is filled up, or its items in the backpack used up, before the next gets anything.
void FactoryController::TakeOneFrom(BackPackController& backPack) {
    for (Pile& pile : input.Piles()) {
        if (pile.IsFull() || !backPack.ContainsThing(pile.info.Thing)) continue;
        input.Receive(pile, backPack.GetThing(pile.info.Thing), *positionManager);
        OnChange.Invoke();
        OnPlaced.Invoke(pile.info.Thing);
        if (const auto sounds = backPack.GetComponent<CharacterSoundsController>()) sounds->PlayDropItem();
        return;
    }
}

// Unlike the intake, this asks only for the right to take from factories.
Routine FactoryController::GiveAway(Ref<BackPackController> backPack) {
    if (!backPack->AbleGetFromFactory()) co_return;
    while (backPack) {
        if (!backPack->CanPick()) {
            co_await NextFrame();
            continue;
        }
        GiveOneOfEachTo(*backPack);
        co_await Seconds(factoryConfig->InOutDelay);
    }
}

// One round gives an item from each output pile, where the intake takes a single item in all.
void FactoryController::GiveOneOfEachTo(BackPackController& backPack) {
    for (Pile& pile : output.Piles()) {
        // The room is asked for before the item leaves its pile, and anew for each pile, because
        // the item just added may have taken the last place.
        if (pile.things.empty() || !backPack.CanAddThing(pile.info.Thing)) continue;
        backPack.AddThing(TakeTop(pile.things), true);
        OnChange.Invoke();
        OnPicked.Invoke(pile.info.Thing);
    }
}

// The boost.

// Without a configuration for its boost, which has been reported, the factory works on at its own pace.
void FactoryController::CreateBoost() {
    // The factory's own configuration goes before the common one.
    const auto* config = advertisementModuleConfig ? advertisementModuleConfig : AdvertesimentModule::CommonConfig();
    if (!config) return;
    const auto player = FindComponent<UserUnit>();
    // Without a player the module has no target, so nobody ever counts as near and the offer is
    // not shown. The storage key is built from the name's key; changing that key would orphan a
    // stored boost.
    advertisementModule = std::make_unique<AdvertesimentModule>(*config, player ? &player->Object() : nullptr, Object(),
                                                                "Fac" + factoryConfig->FactoryName.key);
    advertisementModule->OnUsed.Subscribe(this, &FactoryController::OnAdverstiseUsed);
}

void FactoryController::WatchBoosts() {
    if (const auto screen = GameUIController::Instance(); screen && screen->AdsBonusesPanel()) {
        screen->AdsBonusesPanel()->ActivateSeveralFactories();
    }
    if (!advertisementModule) return;
    // A boost restored from storage needs no aspect to switch it on, so the aspects are not
    // watched in that case.
    if (advertisementModule->BonusActive()) return OnAdverstiseUsed();

    const auto aspects = CharacterAspectsController::OfPlayer();
    if (!aspects) return;
    aspects->OnAspectAdded.Subscribe(this, &FactoryController::OnAspectAdded);
    // The aspect may have been added before the subscription, and its event would then be missed.
    if (const auto active = aspects->GetAspectOfType(AspectType::UpgradeSeveralFactories)) OnAspectAdded(*active);
}

void FactoryController::OnAspectAdded(const BaseAspect& aspect) {
    if (aspect.AspectType() != AspectType::UpgradeSeveralFactories) return;
    // Sets the boost on without raising `OnUsed`, hence the direct call that follows. The module
    // exists here, as the subscription is made only after checking for it.
    advertisementModule->Deactivate();
    OnAdverstiseUsed();
}

void FactoryController::OnAdverstiseUsed() {
    // Ends the running cycle: the next frame finds no time left and delivers the batch early, and
    // the cycle after it already has the boosted length. An idle factory sets the time afresh when
    // it starts.
    currentProgressTime = 0;
    if (visual) visual->SetEnchantedMaterial(factoryConfig->VisualEnchantedMaterial);
}

// Saving.

void FactoryController::UpdateSavableData() {
    FactorySaveData record;
    record.InCounts = input.SavedCounts();
    record.OutCounts = output.SavedCounts();
    GetSpecificSaveData().AddFactory(GetSaveName(), std::move(record));
}

void FactoryController::Load() {
    // Loading may come before creation, and the counts need stations to go into.
    InitializeVisuals();
    const FactorySaveData* record = GetSpecificSaveData().Factories.Find(GetSaveName());
    // With no record the piles stay as they were laid out, and nobody is notified.
    if (!record) return;
    input.Restore(record->InCounts);
    output.Restore(record->OutCounts);
    OnChange.Invoke();
}

}  // namespace game
