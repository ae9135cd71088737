#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/game.h"
#include "foundation/player/player_money_controller.h"
#include "interface/hud/game_ui_controller.h"
#include "support/game/game_test.h"

namespace game {

/// A running level with the player on bare ground, a camera and the real game screen.
class ScreenTest : public GameTest {
protected:
    void Play(std::string_view objects = "{}") {
        PlayScene(fmt::format(R"({{"InGameControllerBase": {{}}}}, {{"template": "Level/Systems"}},
            {{"position": [0, -0.5, 0], "BoxCollider": {{"size": [40, 1, 40]}}}}, {{"template": "Characters/Player"}},
            {{"position": [0, 15, -15], "rotation": [45, 0, 0], "Camera": {{}}}}, {{"template": "UI/GameScreen"}}, {})",
                              objects));
        screen = GameUIController::Instance();
    }

    static int Money() { return Game::PlayerMoneyController().MoneyCount(); }
    static void Earn(int amount) { Game::PlayerMoneyController().AddMoney(amount, "test"); }

    /// The texts of the active labels below the component's object, joined by "|".
    static std::string Texts(const Component& root) {
        std::vector<std::string> texts;
        for (const Ref<Label>& label : root.Object().GetComponentsInChildren<Label>()) texts.push_back(label->Text());
        return fmt::format("{}", fmt::join(texts, "|"));
    }

    Ref<GameUIController> screen;
};

}  // namespace game
