#pragma once

#include "foundation/prelude.h"

namespace engine {
class Label;
}

namespace game {

/// Shows the name of the quality step in use.
class QualityVisualBlock : public Component {
public:
    static void Describe(Schema<QualityVisualBlock>& schema);

private:
    void OnStart() override;
    void ShowQuality();

    Ref<Label> qualityText;
};

}  // namespace game
