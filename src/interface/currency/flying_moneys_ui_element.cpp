/*
 * Places a signed amount at a point, switches its object on and plays the show animation, until
 * `Deactivate` hides it again.
 */
#include "interface/currency/flying_moneys_ui_element.h"

#include "interface/panels/flourishes.h"

namespace game {

REGISTER_TYPE(FlyingMoneysUIElement);

void FlyingMoneysUIElement::Describe(Schema<FlyingMoneysUIElement>& schema) {
    schema.Field("plusText", &FlyingMoneysUIElement::plusText).Required();
    schema.Field("selfAnimator", &FlyingMoneysUIElement::selfAnimator).Required();
    schema.Operation("Deactivate", &FlyingMoneysUIElement::Deactivate);
}

void FlyingMoneysUIElement::Show(int value, Vec3 spawnPoint) {
    Object().SetPosition(spawnPoint);
    // A negative number brings its own sign: 25 reads "+25", -25 reads "-25" and 0 stays "0".
    plusText->SetText(fmt::format("{}{}", value > 0 ? "+" : "", value));
    Object().SetActive(true);
    PlayShow(*selfAnimator);
}

void FlyingMoneysUIElement::Deactivate() {
    Object().SetActive(false);
}

}  // namespace game
