#pragma once

#include "foundation/prelude.h"

namespace game {

/// Shows the `Durability` of its object, from the start and after every change.
class DurabilityView : public Component {
private:
    void OnStart() override;
    virtual void Show(float share) = 0;
};

/// Shows one model for each band of durability.
class DestructionVisualProgressive : public DurabilityView {
public:
    struct VisualOptions {
        static void Describe(Schema<VisualOptions>& schema);

        Ref<SceneObject> Visual;
        float DurabilityFactor = 1;  ///< The largest share at which it shows.
    };

    static void Describe(Schema<DestructionVisualProgressive>& schema);

private:
    void Show(float share) override;

    std::vector<VisualOptions> visuals;  ///< From intact to most broken.
    bool punchOnChange = false;
};

/// A row of pieces that vanish, the last one first, as durability falls.
class DurabilityVisual : public DurabilityView {
public:
    static void Describe(Schema<DurabilityVisual>& schema);

private:
    void Show(float share) override;

    std::vector<Ref<SceneObject>> visuals;
};

}  // namespace game
