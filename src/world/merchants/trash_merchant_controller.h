#pragma once

#include "world/merchants/recycler.h"

namespace game {

class FillLineUIElement;
class SoundEventConfig;

/// The record of the remote key "trashInfo".
struct TrashRemoteData {
    static void Describe(Schema<TrashRemoteData>& schema);

    int fullLineValue = 100;
    int rewardGemsCount = 10;
};

/// The recycling trader: every item adds its worth to a line, and every full line is paid for. The line is kept in
/// the preferences from level to level.
class TrashMerchantController : public Recycler {
public:
    static void Describe(Schema<TrashMerchantController>& schema);

    int CurrentValue() const { return currentLineValue; }
    int FullLineValue() const { return fullLineValue; }

    Event<int> OnValueSetted;      ///< With the line's value, after every item.
    Event<> OnExchangedResources;  ///< An item has filled at least one line.

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnPlayerInside(bool inside) override;
    void OnRecycled(const ThingConfig& thing) override;

    void ReadRemoteData();
    void PayForLine() const;
    void UpdateNeedToSave();
    void Save();

    std::string PrefsKey = "RecMrc";
    Ref<SceneObject> unitTransform;  ///< The trader's model.
    float distanceToLook = 5;
    float rotationDamping = 10;
    int fullLineValue = 100;
    int rewardGemsCount = 10;
    const Template* lineTemplate = nullptr;
    const SoundEventConfig* soundConfig = nullptr;

    Ref<SceneObject> user;
    Ref<FillLineUIElement> fillLine;
    int currentLineValue = 0;
    std::optional<float> nextSaveTime;  ///< Game seconds from now; none while the line is as stored.
    bool lineShowed = false;
};

}  // namespace game
