#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/prelude.h"

namespace game {

/// The bar over the trash merchant that fills towards his next payment.
class FillLineUIElement : public Component {
public:
    static void Describe(Schema<FillLineUIElement>& schema);

    void Initialize(float value, int max);
    void SetValue(float value);
    void Show();
    void Hide();
    void HideImmediatelly();

private:
    Ref<CanvasGroup> selfGroup;
    Ref<Image> selfImage;

    int maxValue = 1;
};

}  // namespace game
