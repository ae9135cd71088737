/*
 * Builds a menu of buttons when it starts: one for each level, and one for each kind of item that
 * the backpack filler holds. A level button passes its id back to `SetLevel`, which stores it and
 * loads that level; an item button calls the filler directly. The remaining operations act on the
 * running level, the player's money and the tickets.
 */
#include "interface/debug/debug_panel.h"

#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/game.h"
#include "foundation/levels/in_game_controller_base.h"
#include "foundation/levels/levels_controller.h"
#include "foundation/player/player_data.h"
#include "foundation/player/player_money_controller.h"
#include "interface/ads/rewarded_tickets_controller.h"
#include "interface/debug/editor_backpack_filler.h"
#include "world/things/thing_config.h"

namespace game {
namespace {

constexpr int kGiftedMoney = 10'000;
constexpr int kGiftedTickets = 10;

}  // namespace

REGISTER_TYPE(DebugPanel);
REGISTER_TYPE(LevelSelectionButton);

void DebugPanel::Describe(Schema<DebugPanel>& schema) {
    schema.Field("selectionTemplate", &DebugPanel::selectionTemplate).Required();
    schema.Field("selectionParent", &DebugPanel::selectionParent).Required();
    schema.Field("thingTemplate", &DebugPanel::thingTemplate).Required();
    schema.Field("thingsParent", &DebugPanel::thingsParent).Required();
    schema.Operation("FinishLevel", &DebugPanel::FinishLevel);
    schema.Operation("GiveMoney", &DebugPanel::GiveMoney);
    schema.Operation("GiveTickets", &DebugPanel::GiveTickets);
    // Two operation names for one action: `DisableUI` only calls `Deactivate`.
    schema.Operation("DisableUI", &DebugPanel::DisableUI);
    schema.Operation("Deactivate", &DebugPanel::Deactivate);
}

void DebugPanel::OnStart() {
    const LevelsController& levels = Game::LevelsController();
    // Level ids run on through all the bioms, the endgame one included. Three bioms of 10 levels
    // and an endgame of 5 give the ids 0 to 34.
    size_t count = levels.EndgameBiom().Levels.size();
    for (const BiomInfo& biom : levels.GameBioms()) count += biom.Levels.size();
    for (int id = 0; id < static_cast<int>(count); ++id) {
        Instantiate<LevelSelectionButton>(selectionTemplate, selectionParent)->Initialize(id, *this);
    }
    AddThingButtons();
}

void DebugPanel::AddThingButtons() {
    const Ref<EditorBackpackFiller> filler = FindComponent<EditorBackpackFiller>();
    // Without a filler in the scene the menu simply has no item buttons.
    if (!filler) return;
    // The list is read once, here. The filler only appends to it, so the index that a button
    // captures keeps naming the same kind.
    for (int index = 0; index < std::ssize(filler->Things()); ++index) {
        const Ref<Button> button = Instantiate<Button>(thingTemplate, thingsParent);
        button->Object().FindNearest("Icon")->GetComponent<Image>()->SetSprite(filler->Things()[index]->Icon);
        button->OnClick.Subscribe(filler.Get(), [filler, index] { filler->AddDebugThing(index); });
    }
}

void DebugPanel::SetLevel(int id) {
    // `LoadNext` takes no level, so the choice reaches it through the player's data and has to be
    // stored first.
    Game::PlayerData().SetCurrentLevelIndex(id);
    Deactivate();
    Game::LevelsController().LoadNext();
}

void DebugPanel::FinishLevel() {
    const Ref<InGameControllerBase> level = FindComponent<InGameControllerBase>();
    // With no level running the panel stays open.
    if (!level) return;
    level->FinishLevel();
    Deactivate();
}

void DebugPanel::GiveMoney() {
    Game::PlayerMoneyController().AddMoney(kGiftedMoney, "developer", false);
}

void DebugPanel::GiveTickets() {
    Game::RewardedTicketsController().IncreaseTicketsIntCount(kGiftedTickets);
}

void DebugPanel::Deactivate() {
    Object().SetActive(false);
}

void LevelSelectionButton::Describe(Schema<LevelSelectionButton>& schema) {
    schema.Field("selfText", &LevelSelectionButton::selfText).Required();
    schema.Field("mapSprite", &LevelSelectionButton::mapSprite).Required();
    schema.Operation("OnClick", &LevelSelectionButton::OnClick);
}

void LevelSelectionButton::Initialize(int id, DebugPanel& panel) {
    // Has to run before the first click, since `OnClick` goes through `debugPanel`, which is null
    // until then.
    levelId = id;
    debugPanel = panel;
    const LevelsController& levels = Game::LevelsController();
    if (levels.IsMapLevelId(id)) {
        selfText->SetText(fmt::format("Map {}", levels.GetVisualLevelId(id)));
        GetComponent<Image>()->SetSprite(mapSprite);
    } else {
        // Ordinary levels are numbered from zero inside and from one on the button: a visual id of
        // 4 reads "Level 5". A map's visual id is shown as it is, so 4 reads "Map 4".
        selfText->SetText(fmt::format("Level {}", levels.GetVisualLevelId(id) + 1));
    }
}

}  // namespace game
