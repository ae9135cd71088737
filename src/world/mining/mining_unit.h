#pragma once

#include "characters/upgrades/upgrades_helper.h"
#include "world/mining/mining_zone.h"

namespace game {

class CharacterSoundsController;
class PlayerMovement;
class VibrationEventConfig;

/// Lets a character that stands in a mining zone strike the block in reach, at a steady beat.
class MiningUnit : public Component {
public:
    enum class MiningStage { None = 0, Mining = 10 };

    static void Describe(Schema<MiningUnit>& schema);

    /// A factor on the items of every strike.
    int MineMiltiplier() const { return mineMiltiplier; }
    void SetMineMiltiplier(int value) { mineMiltiplier = value; }
    MiningStage CurrentStage() const { return currentStage; }
    /// The item of the block that it aims at.
    const ThingConfig* CurrentNearestBlock() const { return currentNearestBlock; }

    Event<MiningStage> OnChangeMiningStage;
    Event<const MiningResult&> OnMine;  ///< After every strike, also one that found nothing.

private:
    struct Target {
        Ref<IMiningZone> zone;
        NearestBlock block;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool IsBusyMoving() const;
    Target FindTarget() const;
    void EnterStage(MiningStage stage);
    void Strike(IMiningZone& zone);
    void PlayFeedback(const MiningResult& result) const;
    void TurnToward(Vec3 point);

    float miningTime = 1;  ///< Game seconds between two strikes.
    float miningRange = 2;
    bool showMineParticle = false;
    Ref<SceneObject> particleTransform;
    const VibrationEventConfig* dropVibtation = nullptr;
    bool mineWhileRun = false;

    Ref<PlayerMovement> playerMovement;
    Ref<CharacterSoundsController> characterSoundsController;
    UpgradesHelper upgradesHelper;
    std::vector<Ref<IMiningZone>> activeMiningZones;  ///< Those that it stands in.
    float stageChangeTime = 0;                        ///< Game time of the last stage change or strike.
    int mineMiltiplier = 1;
    MiningStage currentStage = MiningStage::None;
    const ThingConfig* currentNearestBlock = nullptr;
};

}  // namespace game
