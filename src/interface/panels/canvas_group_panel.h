#pragma once

#include "engine/ui/canvas_group.h"
#include "interface/panels/base_panel.h"

namespace game {

/// A panel that fades, in real time, from wherever its alpha stands. It deactivates when it has faded out.
class CanvasGroupPanel : public BasePanel {
public:
    static void Describe(Schema<CanvasGroupPanel>& schema);

    void Show() override;
    void Hide() override;
    void Deactivate() override;

protected:
    CanvasGroup& SelfCanvas() const;

private:
    Ref<CanvasGroup> selfCanvas;  ///< That of its own object unless authored.
    float appearingTime = 0.5f;   ///< Seconds of a full fade.
};

}  // namespace game
