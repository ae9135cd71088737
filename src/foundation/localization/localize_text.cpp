/*
 * Writes a localized text into a label once and then switches itself off, trying again on each
 * update until the services are initialized.
 */
#include "foundation/localization/localize_text.h"

#include "engine/ui/label.h"
#include "engine/ui/world_label.h"
#include "interface/sdk/orvane.h"

namespace game {

REGISTER_TYPE(LocalizeText);

void LocalizeText::Describe(Schema<LocalizeText>& schema) {
    schema.Field("key", &LocalizeText::key);
}

void LocalizeText::OnCreate() {
    if (key.key.empty()) return SetEnabled(false);
    OnUpdate();
}

void LocalizeText::OnUpdate() {
    if (!Orvane::isInitialized()) return;
    // Comes before the label lookup, so an object with neither kind of label stops updating too.
    SetEnabled(false);
    if (const Ref<Label> label = GetComponent<Label>()) {
        label->SetText(Orvane::getLocalizedString(key.key));
    } else if (const Ref<WorldLabel> worldLabel = GetComponent<WorldLabel>()) {
        worldLabel->SetText(Orvane::getLocalizedString(key.key));
    }
}

}  // namespace game
