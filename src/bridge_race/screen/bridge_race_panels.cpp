/*
 * Handles two panels shown after a fall. The restart panel passes its RestartLevel operation on to
 * the levels controller, and the death comment draws a text and a picture each time it is shown.
 */
#include "bridge_race/screen/bridge_race_panels.h"

#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/game.h"
#include "foundation/levels/levels_controller.h"
#include "interface/sdk/orvane.h"

namespace game {
namespace {

// The upper bound is left out of the draw, so a list of 4 gives index 0, 1 or 2. The list must not
// be empty.
template <class T>
const T& DrawAnyButLast(const std::vector<T>& list) {
    return list[static_cast<size_t>(Random().Range(0, static_cast<int>(list.size()) - 1))];
}

}  // namespace

REGISTER_TYPE(BridgeRaceRestartPanel);
REGISTER_TYPE(BridgeDeathCommentPanel);

void BridgeRaceRestartPanel::Describe(Schema<BridgeRaceRestartPanel>& schema) {
    schema.Base<CanvasGroupPanel>();
    schema.Operation("RestartLevel", &BridgeRaceRestartPanel::RestartLevel);
}

void BridgeRaceRestartPanel::RestartLevel() {
    Game::LevelsController().RestartLevel();
}

void BridgeDeathCommentPanel::Describe(Schema<BridgeDeathCommentPanel>& schema) {
    schema.Base<AnimatedPanel>();
    schema.Field("texts", &BridgeDeathCommentPanel::texts);
    schema.Field("text", &BridgeDeathCommentPanel::text).Required();
    schema.Field("sprites", &BridgeDeathCommentPanel::sprites);
    schema.Field("mainImage", &BridgeDeathCommentPanel::mainImage).Required();
}

void BridgeDeathCommentPanel::Show() {
    AnimatedPanel::Show();
    // Text and picture are drawn separately; an empty list sets nothing.
    if (!texts.empty()) text->SetText(Orvane::getLocalizedString(DrawAnyButLast(texts).key));
    if (!sprites.empty()) mainImage->SetSprite(DrawAnyButLast(sprites));
}

}  // namespace game
