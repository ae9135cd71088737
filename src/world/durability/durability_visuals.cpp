/*
 * Turns a share of durability into models on screen. `DurabilityView` subscribes to the
 * `Durability` beside it and passes each new share to the virtual `Show`. One subclass picks a
 * single model by band, the other keeps or shrinks away pieces of a row. Their animations go
 * through helpers that settle an object before starting a new tween on it.
 */
#include "world/durability/durability_visuals.h"

#include "engine/animation/tween.h"
#include "world/durability/durability.h"

namespace game {
namespace {

constexpr Vec3 kStagePunch{0.1f};
constexpr Vec3 kPiecePunch{0.2f, 0, 0.2f};
constexpr float kPunchTime = 1;
constexpr float kVanishTime = 0.3f;
/// A piece goes this much before its band of durability is used up.
constexpr float kPieceMargin = 0.01f;

void Settle(SceneObject& object) {
    // A tween left halfway would spoil the starting scale of the next one, so it is ended and the
    // scale set back to one. Objects shown here are therefore taken to rest at scale one.
    Tweens::Complete(object);
    object.SetLocalScale(kOne);
}

void ShowWithPunch(SceneObject& object, Vec3 amount) {
    Settle(object);
    object.SetActive(true);
    Tweens::PunchScale(object, amount, kPunchTime);
}

void Vanish(SceneObject& object) {
    Settle(object);
    Tweens::Scale(object, kZero, kVanishTime).OnComplete(&object, [&object] { object.SetActive(false); });
}

}  // namespace

REGISTER_TYPE(DestructionVisualProgressive);
REGISTER_TYPE(DurabilityVisual);

void DurabilityView::OnStart() {
    const auto durability = GetComponent<Durability>();
    if (!durability) return;
    durability->OnChangeDurability.Subscribe(this, [this, durability] { Show(durability->Share()); });
    // The event reports only changes, so the first state has to be drawn here.
    Show(durability->Share());
}

void DestructionVisualProgressive::VisualOptions::Describe(Schema<VisualOptions>& schema) {
    schema.Field("Visual", &VisualOptions::Visual).Required();
    schema.Field("DurabilityFactor", &VisualOptions::DurabilityFactor);
}

void DestructionVisualProgressive::Describe(Schema<DestructionVisualProgressive>& schema) {
    schema.Field("visuals", &DestructionVisualProgressive::visuals);
    schema.Field("punchOnChange", &DestructionVisualProgressive::punchOnChange);
}

void DestructionVisualProgressive::Show(float share) {
    for (size_t i = 0; i < visuals.size(); ++i) {
        // Needs factors in falling order. With 1, 0.6 and 0.3, a share of 0.5 is within 0.6 and
        // above 0.3, so the second model shows. A share of exactly 0.6 also picks the second, and
        // one above the first factor shows nothing.
        const bool isAboveNext = i + 1 == visuals.size() || visuals[i + 1].DurabilityFactor < share;
        const bool shown = share <= visuals[i].DurabilityFactor && isAboveNext;
        visuals[i].Visual->SetActive(shown);
        if (shown && punchOnChange) ShowWithPunch(*visuals[i].Visual, kStagePunch);
    }
}

void DurabilityVisual::Describe(Schema<DurabilityVisual>& schema) {
    schema.Field("visuals", &DurabilityVisual::visuals);
}

void DurabilityVisual::Show(float share) {
    for (size_t i = 0; i < visuals.size(); ++i) {
        // Piece `i` covers the band that starts at `i / size`. With four pieces and a share of
        // 0.5, pieces 0 and 1 are 0.5 and 0.25 above their starts and stay, while piece 2 is at 0
        // and goes. The margin drops piece 2 already at 0.505.
        if (share - static_cast<float>(i) / static_cast<float>(visuals.size()) > kPieceMargin) {
            ShowWithPunch(*visuals[i], kPiecePunch);
        } else if (visuals[i]->IsActiveSelf()) {
            // Only active pieces get here, so a hidden one does not start shrinking again at the
            // next change.
            Vanish(*visuals[i]);
        }
    }
}

}  // namespace game
