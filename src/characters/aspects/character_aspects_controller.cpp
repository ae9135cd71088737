/*
 * Keeps the active aspects in a map by kind, runs down the timed ones and writes them to the
 * preferences. At the start it restores the stored slots and then grants the kinds bought for
 * good; both go through AddAspect, which either makes an aspect from its configuration or
 * refreshes the existing one. Updates end aspects whose time is up, and the end of the level drops
 * the infinite ones.
 */
#include "characters/aspects/character_aspects_controller.h"

#include "characters/upgrades/user_unit.h"
#include "engine/storage/prefs.h"
#include "foundation/levels/in_game_controller_base.h"

namespace game {
namespace {

constexpr std::string_view kCountKey = "spcntscnt";

}  // namespace

REGISTER_TYPE(CharacterAspectsController);
REGISTER_TYPE(CharacterBridgeGameAspectsController);

void CharacterAspectsController::Describe(Schema<CharacterAspectsController>& schema) {
    schema.Field("autoSaveDelay", &CharacterAspectsController::autoSaveDelay);
    schema.Field("characterAspects", &CharacterAspectsController::characterAspects).Required();
}

InfiniteAspectsModule& CharacterAspectsController::InfiniteAspectsModule() {
    return PerRuntime<game::InfiniteAspectsModule>();
}

Ref<CharacterAspectsController> CharacterAspectsController::OfPlayer() {
    const auto player = FindComponent<UserUnit>();
    return player ? player->GetComponent<CharacterAspectsController>() : nullptr;
}

void CharacterAspectsController::AddAspect(AspectType newType, bool save, bool forceInfinite) {
    const AspectConfig* config = characterAspects->Find(newType);
    if (!config) {
        const std::string_view name = EnumName(newType);
        return Log::Error("Can't find config for {}", name.empty() ? fmt::to_string(static_cast<int>(newType)) : name);
    }

    Ref<BaseAspect> aspect = GetAspectOfType(newType);
    const bool isNew = !aspect;
    if (isNew) {
        std::unique_ptr<BaseAspect> made = config->GenerateAspect(Object());
        if (!made) return Log::Error("Can't generate aspect by type {}", EnumName(newType));
        aspect = made.get();
        // The map takes ownership before activation, so the aspect can already be found by its
        // kind when its effect and the added event run.
        activeAspects[newType] = std::move(made);
        if (ActivateAspects()) aspect->Activate();
    } else {
        aspect->Refresh(*config);
    }
    // Must follow creation or Refresh, because both overwrite the infinite flag with the
    // configuration's value.
    if (forceInfinite) aspect->SetInfinite();
    if (isNew) OnAspectAdded.Invoke(*aspect);
    if (save) Save();
}

Ref<BaseAspect> CharacterAspectsController::GetAspectOfType(AspectType type) const {
    const auto* aspect = activeAspects.Find(type);
    return aspect ? aspect->get() : nullptr;
}

// Packs the aspects into slots from 0 without gaps. Two aspects fill slots 0 and 1 and store a
// count of 2; anything left in slot 2 from an earlier save is then ignored. Whether an aspect is
// infinite is not stored.
void CharacterAspectsController::Save() {
    int slot = 0;
    for (const auto& [type, aspect] : activeAspects) {
        Prefs::SetInt(GetAspectIndexKey(slot), static_cast<int>(type));
        Prefs::SetFloat(GetAspectDurationKey(slot++), aspect->CurrentDuration());
    }
    Prefs::SetInt(kCountKey, slot);
    Prefs::Flush();
    // Every save, whatever caused it, restarts the wait for the next automatic one.
    nextSaveTime = autoSaveDelay;
}

std::string CharacterAspectsController::GetAspectIndexKey(int slot) {
    return fmt::format("sctndsxDd_{}", slot);
}

std::string CharacterAspectsController::GetAspectDurationKey(int slot) {
    return fmt::format("scddndnds_{}", slot);
}

void CharacterAspectsController::OnChangeInGameState(GameState state) {
    if (state != GameState::Finished) return;
    // Walks a copied list, since erasing from the map while iterating over it would invalidate the
    // loop.
    for (const Ref<BaseAspect>& aspect : ActiveAspects()) {
        if (aspect->IsInfinite()) activeAspects.erase(aspect->AspectType());
    }
    // Saves even when nothing was erased, so the remaining times of the timed aspects are current
    // at the level's end.
    Save();
}

void CharacterAspectsController::OnUpdate() {
    if (activeAspects.empty()) return;
    bool hasAnyEnded = false;
    for (const Ref<BaseAspect>& aspect : ActiveAspects()) {
        if (aspect->IsInfinite()) continue;
        aspect->SubstractTime(Time::Delta());
        if (!aspect->IsFinished()) continue;
        // Taken out first, so that a failing listener cannot make it end again in every frame.
        const std::unique_ptr<BaseAspect> ended = std::move(activeAspects[aspect->AspectType()]);
        activeAspects.erase(ended->AspectType());
        ended->Deactivate();
        OnAspectRemoved.Invoke(*ended);
        hasAnyEnded = true;
    }
    // When an aspect has ended the countdown is skipped, which does no harm because Save resets
    // it.
    if (hasAnyEnded || (nextSaveTime -= Time::Delta()) <= 0) Save();
}

void CharacterAspectsController::OnStart() {
    InfiniteAspectsModule().OnInfiniteAspectsAdded.Subscribe(this,
                                                             [this](AspectType type) { AddAspect(type, true, true); });
    if (const auto level = FindComponent<InGameControllerBase>()) {
        level->OnChangeInGameState.Subscribe(this, &CharacterAspectsController::OnChangeInGameState);
    }
    nextSaveTime = autoSaveDelay;
    for (int slot = 0; slot < StoredSlotCount(kCountKey); ++slot)
        Guarded("restoring an aspect", [&] { Restore(slot); });
    // Comes after the stored slots, so a kind found in both places is refreshed and made infinite
    // instead of keeping its stored time.
    for (AspectType type : InfiniteAspectsModule().InfiniteAspects()) AddAspect(type, false, true);
}

void CharacterAspectsController::Restore(int slot) {
    const auto type = static_cast<AspectType>(Prefs::GetInt(GetAspectIndexKey(slot)));
    const float seconds = Prefs::GetFloat(GetAspectDurationKey(slot));
    if (seconds <= 0) return;
    // Must not save: after slot 0, a save would store a count of 1, and the loop in OnStart, which
    // reads the count again on each pass, would stop before slot 1.
    AddAspect(type, false, false);
    // AddAspect has set the full duration, so the stored time replaces only what is left. With 15
    // of 60 seconds stored, Percent gives 0.25.
    if (const Ref<BaseAspect> aspect = GetAspectOfType(type)) aspect->ChangeCurrentDuration(seconds);
}

std::vector<Ref<BaseAspect>> CharacterAspectsController::ActiveAspects() const {
    std::vector<Ref<BaseAspect>> aspects;
    for (const auto& [type, aspect] : activeAspects) aspects.push_back(aspect.get());
    return aspects;
}

}  // namespace game
