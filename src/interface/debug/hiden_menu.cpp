#include "engine/input/input.h"
#include "foundation/game.h"
#include "foundation/game_config.h"

namespace game {
namespace {

/// Opens and closes the developer menu on a quick tap of three fingers.
class HidenMenu : public Component {
public:
    static void Describe(Schema<HidenMenu>& schema) {
        schema.Field("content", &HidenMenu::content).Required();
        schema.Operation("SwitchShow", &HidenMenu::SwitchShow);
    }

private:
    static constexpr size_t kFingers = 3;
    static constexpr float kLongestTap = 0.66f;  ///< Real seconds.

    void OnStart() override {
        if (!Game::GameConfig().UseDebugPanel()) Object().SetActive(false);
    }

    void OnUpdate() override {
        const size_t fingers = Input::Touches().size();
        if (fingers == kFingers) hadThreeFingers = true;
        if (fingers > 0) return;
        if (std::exchange(hadThreeFingers, false) && zeroCountTime && Time::RealNow() - *zeroCountTime < kLongestTap) {
            SwitchShow();
        }
        zeroCountTime = Time::RealNow();
    }

    void SwitchShow() { content->SetActive(!content->IsActiveSelf()); }

    Ref<SceneObject> content;
    std::optional<float> zeroCountTime;  ///< The real time of the last frame without a touch.
    bool hadThreeFingers = false;        ///< Since then.
};

REGISTER_TYPE(HidenMenu);

}  // namespace
}  // namespace game
