/*
 * Keeps one pooled visual and toggles it; without a template there is no visual, and SetShown does
 * nothing.
 */
#include "world/production/piles/example_item.h"

#include "engine/animation/tween.h"
#include "foundation/pool/objects_pool.h"
#include "world/things/thing_config.h"

namespace game {
namespace {

constexpr float kGrowthTime = 0.33f;  ///< Game seconds.

}  // namespace

void ExampleItem::Create(const ThingConfig& thing, SceneObject& stand) {
    if (!thing.DynamicVisualTemplate) return;
    visual = ObjectsPool::Pop(thing.DynamicVisualTemplate, stand);
    if (visual) visual->SetActive(false);
}

void ExampleItem::SetShown(bool shown) const {
    // Callers may repeat the same state freely: the early return keeps a growth in progress from
    // starting again at zero.
    if (!visual || visual->IsActiveSelf() == shown) return;
    visual->SetActive(shown);
    Tweens::Kill(*visual);
    if (!shown) return;
    visual->SetLocalScale(kZero);
    Tweens::Scale(*visual, kOne, kGrowthTime);
}

}  // namespace game
