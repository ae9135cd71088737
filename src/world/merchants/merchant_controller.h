#pragma once

#include "foundation/prelude.h"

namespace game {

class InGameControllerBase;
class QuestsController;

/// The upgrades trader: the upgrades panel is open while the player stands close to him.
class MerchantController : public Component {
public:
    static void Describe(Schema<MerchantController>& schema);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void OnActiveQuestChanged();
    bool HasHisQuestCome() const;

    bool hideUntilQuest = false;  ///< He comes only with the level's first upgrade quest.
    float distanceToLook = 5;
    float distanceToOffer = 3;
    float rotationDamping = 10;
    const Template* upgradesUITemplate = nullptr;

    Ref<SceneObject> user;
    Ref<InGameControllerBase> gameController;
    Ref<QuestsController> questsController;
    bool isUpgradesPanelShowed = false;
};

}  // namespace game
