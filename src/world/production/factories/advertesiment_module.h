#pragma once

#include "foundation/prelude.h"

namespace game {

enum class GameState;
class FactoryUpgradeUIElement;

class AdvertisementModuleConfig : public Asset {
public:
    static void Describe(Schema<AdvertisementModuleConfig>& schema);

    float ProductionTime = 2;         ///< Game seconds of a boosted cycle.
    float DistanceCheckDelay = 0.3f;  ///< Game seconds between two looks at where the player is.
    std::string RemoteOffsetName = "Fact";
    // The rectangle in which the boost is offered, from the factory.
    float XCenter = 0;
    float ZCenter = 0;
    float XSize = 8;
    float ZSize = 8;
    const Template* UiTemplate = nullptr;
};

/// A factory's rewarded boost: offered to a player who stands near, and once on, on until the level is finished.
class AdvertesimentModule : public Trackable {
public:
    /// That of a factory that has none of its own; null, after one error in the log, when it is missing or broken.
    static const AdvertisementModuleConfig* CommonConfig();

    /// `target` is the player, and `middle` the factory.
    AdvertesimentModule(const AdvertisementModuleConfig& config, Ref<SceneObject> target, SceneObject& middle,
                        std::string prefsName);

    bool BonusActive() const { return timeToDeactivate > 0; }
    float CalculateProductionTime(float defaultValue) const { return BonusActive() ? productionTime : defaultValue; }
    /// The factory calls this in every frame.
    void CustomUpdate(float deltaTime);
    /// An ad was watched.
    void ApplyAdvertisement();
    /// Withdraws the offer, because an aspect has switched the boost on. That is not stored.
    void Deactivate();

    bool InRect(float x, float z) const { return middleRect.Contains({x, z}); }

    Event<> OnUsed;

private:
    void CreateWidget(SceneObject& middle);
    void OnChangeInGameState(GameState state);

    const AdvertisementModuleConfig* config;  ///< Never null.
    Ref<SceneObject> target;
    std::string prefsName;
    Rect middleRect;  ///< On the ground: its y is the world's z.
    Ref<FactoryUpgradeUIElement> uiInfoElement;
    float productionTime = 0;
    float timeToDeactivate = 0;  ///< Above 0 while the boost is on. Nothing counts it down.
    float nextDistanceCheckTime = 0;
    bool infoShowed = false;
};

}  // namespace game
