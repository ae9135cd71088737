#pragma once

#include "engine/scene/component.h"

namespace engine {
class UiRect;
}  // namespace engine

namespace services {

/// The placeholder banner along the bottom of the screen. It takes its strip out of the screen's safe area, so that
/// the game keeps its controls above it.
class Banner : public engine::Component {
public:
    static void Describe(engine::Schema<Banner>& schema);

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    engine::Ref<engine::UiRect> strip;
    engine::Rect deviceSafeArea;
    std::optional<engine::Rect> reducedSafeArea;
};

}  // namespace services
