#pragma once

#include "engine/animation/animator.h"
#include "interface/panels/base_panel.h"

namespace game {

/// A panel that its animator's states "Show" and "Hide" bring and take away. "Hide" ends by calling `Deactivate`.
class AnimatedPanel : public BasePanel {
public:
    static void Describe(Schema<AnimatedPanel>& schema);

    void Show() override;
    void Hide() override;

protected:
    Animator& SelfAnimator() const;

private:
    void Validate() const override;

    Ref<Animator> selfAnimator;  ///< That of its own object unless authored.
};

}  // namespace game
