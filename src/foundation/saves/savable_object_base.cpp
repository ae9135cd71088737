/*
 * Ties a world object to its save slot: a raised OnChange queues the object there, and starting it
 * loads its record.
 */
#include "foundation/saves/savable_object_base.h"

#include "foundation/game.h"
#include "foundation/saves/saves_controller.h"

namespace game {

void SavableObjectBase::OnCreate() {
    OnChange.Subscribe(this, &SavableObjectBase::MarkMeOnSaveData);
}

void SavableObjectBase::OnStart() {
    Load();
}

void SavableObjectBase::MarkMeOnSaveData() {
    GetSpecificSaveData().AddWaitedSaver(*this);
}

GameSaveData& SavableObjectBase::GetSpecificSaveData() const {
    GameSaveData* slot = Game::SavesController().GetSpecificData(GetMask());
    // GetSpecificSaveData returns a reference, so a mask without a slot has to end here.
    if (!slot) throw std::logic_error(fmt::format("no save slot holds the mask {}", GetMask()));
    return *slot;
}

}  // namespace game
