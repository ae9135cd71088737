#pragma once

#include "interface/panels/animated_panel.h"
#include "interface/panels/canvas_group_panel.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace game {

/// Shown to a player who has fallen off.
class BridgeRaceRestartPanel : public CanvasGroupPanel {
public:
    static void Describe(Schema<BridgeRaceRestartPanel>& schema);

    void RestartLevel();
};

/// A remark on a bot that has fallen off.
class BridgeDeathCommentPanel : public AnimatedPanel {
public:
    static void Describe(Schema<BridgeDeathCommentPanel>& schema);

    /// With a random text and picture. The last of several is never drawn.
    void Show() override;

private:
    std::vector<TextKey> texts;
    Ref<Label> text;
    std::vector<const Sprite*> sprites;
    Ref<Image> mainImage;
};

}  // namespace game
