#pragma once

#include "engine/ui/ui_rect.h"
#include "foundation/prelude.h"

namespace game {

/// Keeps areas that fill a canvas inside the screen's safe area.
class CanvasSafeAreaController : public Component {
public:
    static void Describe(Schema<CanvasSafeAreaController>& schema);

    Event<> OnChange;

private:
    void OnUpdate() override;

    std::vector<Ref<UiRect>> safeAreas;

    Rect lastSafeArea;
};

/// Stretches a rectangle inside an inset area back over the whole screen.
class CanvasSafeAreaReverter : public Component {
private:
    void OnStart() override;
    void Revert();
};

}  // namespace game
