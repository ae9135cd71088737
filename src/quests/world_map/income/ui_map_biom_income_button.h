#pragma once

#include "foundation/prelude.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class MapBiomIncomeController;

/// Floats over a biome, and shows what it has earned.
class UiMapBiomIncomeButton : public Component {
public:
    static void Describe(Schema<UiMapBiomIncomeButton>& schema);

    Ref<MapBiomIncomeController> Controller() const { return controller; }
    /// Binds it to a biome. A finger points at it until the player has once pressed such a button.
    void Initialize(MapBiomIncomeController& biom);
    void OnButtonClick();

    Event<UiMapBiomIncomeButton&> OnClickOpen;

private:
    void OnCreate() override;
    void OnUpdate() override;
    Routine ShowHint();

    Ref<Button> button;
    Ref<Label> amountText;
    Ref<Label> revenueText;
    Ref<Image> progress;
    const Template* tutorialFingerTemplate = nullptr;

    Ref<MapBiomIncomeController> controller;
    Ref<SceneObject> tutorialFinger;
};

}  // namespace game
