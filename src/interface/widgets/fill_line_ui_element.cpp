/*
 * Draws progress as the filled share of an image and fades its group in and out.
 */
#include "interface/widgets/fill_line_ui_element.h"

#include "interface/panels/group_fades.h"

namespace game {

REGISTER_TYPE(FillLineUIElement);

void FillLineUIElement::Describe(Schema<FillLineUIElement>& schema) {
    schema.Field("selfGroup", &FillLineUIElement::selfGroup).Required();
    schema.Field("selfImage", &FillLineUIElement::selfImage).Required();
}

void FillLineUIElement::Initialize(float value, int max) {
    // A maximum of 0 or less becomes 1, which keeps the division in SetValue away from zero.
    maxValue = std::max(max, 1);
    SetValue(value);
}

void FillLineUIElement::SetValue(float value) {
    // A value of 30 with a maximum of 120 fills 0.25 of the image.
    selfImage->SetFillAmount(value / static_cast<float>(maxValue));
}

void FillLineUIElement::Show() {
    GroupFades::Appear(*selfGroup);
}

void FillLineUIElement::Hide() {
    GroupFades::Vanish(*selfGroup);
}

void FillLineUIElement::HideImmediatelly() {
    GroupFades::Switch(*selfGroup, false);
}

}  // namespace game
