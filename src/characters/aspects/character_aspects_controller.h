#pragma once

#include "characters/aspects/base_aspect.h"
#include "characters/aspects/infinite_aspects_module.h"

namespace game {

enum class GameState;

/// The player's aspects, at most one of a kind. They pass from scene to scene and run to run through the preferences.
class CharacterAspectsController : public Component {
public:
    /// A backpack that was filled under an aspect must have that capacity again before it loads its items.
    static constexpr int kExecutionOrder = -50;

    static void Describe(Schema<CharacterAspectsController>& schema);

    static game::InfiniteAspectsModule& InfiniteAspectsModule();
    /// The player's; empty in a scene without a player.
    static Ref<CharacterAspectsController> OfPlayer();

    /// Grants the kind. One that is already active starts its time again, and no event is raised.
    void AddAspect(AspectType newType, bool save = true, bool forceInfinite = false);
    Ref<BaseAspect> GetAspectOfType(AspectType type) const;
    bool HasAspectOfType(AspectType type) const { return activeAspects.contains(type); }
    void Save();

    static std::string GetAspectIndexKey(int slot);
    static std::string GetAspectDurationKey(int slot);

    Event<BaseAspect&> OnAspectAdded;
    /// When a timed aspect runs out. Infinite ones go silently with the level.
    Event<BaseAspect&> OnAspectRemoved;

protected:
    virtual bool ActivateAspects() const { return true; }
    virtual void OnChangeInGameState(GameState state);
    void OnUpdate() override;

private:
    void OnStart() override;

    void Restore(int slot);
    std::vector<Ref<BaseAspect>> ActiveAspects() const;

    float autoSaveDelay = 10;  ///< Game seconds.
    const CharacterAspectsConfig* characterAspects = nullptr;

    OrderedMap<AspectType, std::unique_ptr<BaseAspect>> activeAspects;
    float nextSaveTime = 0;  ///< Game seconds from now.
};

/// In a race the aspects are only kept for the next level: they have no effect and do not run down.
class CharacterBridgeGameAspectsController : public CharacterAspectsController {
private:
    bool ActivateAspects() const override { return false; }
    void OnChangeInGameState(GameState) override {}
    void OnUpdate() override {}
};

}  // namespace game
