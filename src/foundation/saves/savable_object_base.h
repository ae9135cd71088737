#pragma once

#include "foundation/saves/game_save_data.h"

namespace game {

/// A world object whose state outlives the run. It loads its record when it starts, and raises `OnChange` to be saved.
/// A subclass that overrides `OnCreate` or `OnStart` calls the one here.
class SavableObjectBase : public Component {
public:
    /// Unique among the biome's objects of its kind.
    virtual std::string GetSaveName() const = 0;
    /// Its kind: one of `SaveMask`.
    virtual int GetMask() const = 0;
    /// Restores the state from its record in the slot, when there is one.
    virtual void Load() = 0;
    /// Stores the present state as its record in the slot.
    virtual void UpdateSavableData() = 0;
    /// Queues it for its slot's next autosave.
    virtual void MarkMeOnSaveData();

    Event<> OnChange;

protected:
    void OnCreate() override;
    void OnStart() override;

    GameSaveData& GetSpecificSaveData() const;
};

}  // namespace game
