#pragma once

#include "foundation/prelude.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace game {

/// The counter over a farm: how much it holds, of how much.
class FarmSizePanel : public Component {
public:
    static void Describe(Schema<FarmSizePanel>& schema);

    void SetValues(int current, int max);
    void Show();
    void Hide();
    void HideImmediatelly();

private:
    Ref<Label> inCountText;
    Ref<Label> maxCountText;
    Ref<CanvasGroup> selfCanvas;
    float appearingTime = 0.5f;  ///< Game seconds of a whole fade.
};

}  // namespace game
