/*
 * Places a text at a given object, turns it on and plays its show animation; the object's active
 * flag tells whether the arrow is in use.
 */
#include "interface/upgrades/card_arrows.h"

#include "interface/panels/flourishes.h"

namespace game {

REGISTER_TYPE(CardArrows);

void CardArrows::Describe(Schema<CardArrows>& schema) {
    schema.Field("selfAnimator", &CardArrows::selfAnimator).Required();
    schema.Field("textMesh", &CardArrows::textMesh).Required();
    schema.Operation("Deactivate", &CardArrows::Deactivate);
}

void CardArrows::Activate(const SceneObject& parent, std::string text) {
    Object().SetPosition(parent.Position());
    Object().SetActive(true);
    // The object is switched on first, so that its animator is active when told to play.
    PlayShow(*selfAnimator);
    textMesh->SetText(std::move(text));
}

void CardArrows::Deactivate() {
    Object().SetActive(false);
}

}  // namespace game
