/*
 * Registers a panel's operations by name, and gives the two immediate ones a default that derived
 * panels can extend, as the fading panel does.
 */
#include "interface/panels/base_panel.h"

namespace game {

void BasePanel::Describe(Schema<BasePanel>& schema) {
    schema.Operation("Show", &BasePanel::Show);
    schema.Operation("Hide", &BasePanel::Hide);
    schema.Operation("Activate", &BasePanel::Activate);
    schema.Operation("Deactivate", &BasePanel::Deactivate);
}

void BasePanel::Activate() {
    Object().SetActive(true);
}

void BasePanel::Deactivate() {
    Object().SetActive(false);
}

}  // namespace game
