/*
 * Opens the upgrades panel when the player comes near the trader and closes it when he leaves.
 * Each update measures the distance once and uses it both for turning the trader and for detecting
 * a crossing of the offer range. The trader may start inactive, in which case a quest event, and
 * not his own update, brings him back.
 */
#include "world/merchants/merchant_controller.h"

#include "characters/upgrades/user_unit.h"
#include "foundation/game.h"
#include "foundation/levels/in_game_controller_base.h"
#include "foundation/remote/ab_controller.h"
#include "interface/hud/game_ui_controller.h"
#include "interface/sdk/orvane.h"
#include "interface/upgrades/upgrade_panel_component.h"
#include "interface/upgrades/upgrades_ui_element.h"
#include "interface/widgets/ui_object_infos_panel.h"
#include "quests/kinds/upgrade_characteristics_quest.h"
#include "quests/quests_controller.h"
#include "world/merchants/trader_look.h"

namespace game {

REGISTER_TYPE(MerchantController);

void MerchantController::Describe(Schema<MerchantController>& schema) {
    schema.Field("hideUntilQuest", &MerchantController::hideUntilQuest);
    schema.Field("distanceToLook", &MerchantController::distanceToLook);
    schema.Field("distanceToOffer", &MerchantController::distanceToOffer);
    schema.Field("rotationDamping", &MerchantController::rotationDamping);
    schema.Field("upgradesUITemplate", &MerchantController::upgradesUITemplate).Required();
}

void MerchantController::OnCreate() {
    // Leaves before anything is looked up or subscribed, so nothing in this class brings him back
    // on such a configuration.
    if (Orvane::gameConfig().disableUpgrades != 0) return Object().SetActive(false);

    gameController = FindComponent<InGameControllerBase>();
    if (const auto player = FindComponent<UserUnit>()) user = player->Object();
    if (const auto host = FindComponent<UiObjectInfosPanel>()) {
        host->AddElement<UpgradesUIElement>(upgradesUITemplate, Object(), true)->Deactivate();
    }

    questsController = FindComponent<QuestsController>();
    // Hiding him takes his own flag, the remote switch and a quests controller. If one of them is
    // missing, he is there from the start.
    if (!hideUntilQuest || !Game::AbController().RemoteData().hideUpgrader || !questsController) return;
    Object().SetActive(false);
    questsController->OnActiveQuestChanged.Subscribe(this, &MerchantController::OnActiveQuestChanged);
}

void MerchantController::OnUpdate() {
    if (!user || gameController->GameState() == GameState::Finished) return;
    const Vec3 toPlayer = user->Position() - Object().Position();
    if (Length(toPlayer) < distanceToLook) TurnToFace(Object(), toPlayer, rotationDamping);

    const bool isClose = Length(toPlayer) < distanceToOffer;
    const auto screen = GameUIController::Instance();
    // The exchange stores the new state and yields the old one, so the panel is touched only on a
    // crossing. Going from 4 to 2.9 with a range of 3 shows it, and going on to 2.5 does nothing.
    if (std::exchange(isUpgradesPanelShowed, isClose) == isClose || !screen || !screen->UpgradePanelComponent()) return;
    isClose ? screen->ShowUpgradesPanel() : screen->UpgradePanelComponent()->Hide();
}

void MerchantController::OnActiveQuestChanged() {
    if (!HasHisQuestCome()) return;
    // His coming is final: later quest changes no longer concern him.
    questsController->OnActiveQuestChanged.Unsubscribe(this);
    Object().SetActive(true);
}

bool MerchantController::HasHisQuestCome() const {
    for (const Ref<BaseQuest>& quest : questsController->AllQuests()) {
        // The first upgrade quest in the list decides, and later ones are not looked at. A taken
        // reward counts too, for a level resumed after that quest.
        if (quest.As<UpgradeCharacteristicsQuest>())
            return quest->IsRewardTaken() || quest == questsController->ActiveQuest();
    }
    Log::Error("Problem while read upgrade quest. It shoud exist!");
    // With no such quest to wait for, he appears instead of staying hidden for good.
    return true;
}

}  // namespace game
