/*
 * Shows an icon for each running aspect that has a sprite, and drains it as the aspect runs out.
 * The controller listens to the character's aspects: an added one takes an idle icon from
 * `aspectElements` or a new copy, and a removed one has its icon deactivated, which frees it for
 * reuse. Between these events every icon reads its own aspect on each update.
 */
#include "interface/hud/aspects_visual_controller.h"

#include "characters/aspects/character_aspects_controller.h"
#include "engine/render/texture.h"
#include "interface/panels/flourishes.h"

namespace game {

REGISTER_TYPE(AspectVisualElement);
REGISTER_TYPE(AspectsVisualController);

void AspectVisualElement::Describe(Schema<AspectVisualElement>& schema) {
    schema.Field("mainImage", &AspectVisualElement::mainImage).Required();
    schema.Field("backImage", &AspectVisualElement::backImage).Required();
}

void AspectVisualElement::Initialize(const Sprite* sprite, BaseAspect& aspect) {
    mainImage->SetSprite(sprite);
    backImage->SetSprite(sprite);
    activeAspect = aspect;
    // Kept apart from the aspect, so that `RemoveIcon` can match the icon by type without reading
    // `activeAspect`.
    aspectType = aspect.AspectType();
    Object().SetActive(true);
    // A reused icon would otherwise keep its old place in the row; the largest index puts it last,
    // as the newest.
    Object().SetSiblingIndex(std::numeric_limits<int>::max());
    // Sets the fill at once, or a reused icon could show what the previous aspect left until the
    // next update.
    OnUpdate();
}

void AspectVisualElement::OnUpdate() {
    if (activeAspect) mainImage->SetFillAmount(activeAspect->IsInfinite() ? 1 : activeAspect->Percent());
}

void AspectsVisualController::AspectImageInfo::Describe(Schema<AspectImageInfo>& schema) {
    schema.Field("AspectType", &AspectImageInfo::AspectType).Required();
    schema.Field("AspectSprite", &AspectImageInfo::AspectSprite).Required();
}

void AspectsVisualController::Describe(Schema<AspectsVisualController>& schema) {
    schema.Field("aspectsTemplate", &AspectsVisualController::aspectsTemplate).Required();
    schema.Field("aspectsInfo", &AspectsVisualController::aspectsInfo);
}

void AspectsVisualController::OnStart() {
    const auto aspects = FindComponent<CharacterAspectsController>();
    if (!aspects) return;
    aspects->OnAspectAdded.Subscribe(this, &AspectsVisualController::AddIcon);
    aspects->OnAspectRemoved.Subscribe(this, &AspectsVisualController::RemoveIcon);
    // Aspects that started before the subscription have already sent their event, so their icons
    // are added by hand.
    for (const AspectType type : EnumValues<AspectType>()) {
        if (const Ref<BaseAspect> running = aspects->GetAspectOfType(type)) AddIcon(*running);
    }
}

void AspectsVisualController::AddIcon(BaseAspect& aspect) {
    const auto info = std::ranges::find(aspectsInfo, aspect.AspectType(), &AspectImageInfo::AspectType);
    // A type that has no entry in `aspectsInfo` is logged and gets no icon; the aspect itself is
    // not affected.
    if (info == aspectsInfo.end()) return Log::Error("Can't find sprite for {}", EnumName(aspect.AspectType()));
    if (const auto icon = IdleCopy(aspectElements, aspectsTemplate, Object()))
        icon->Initialize(info->AspectSprite, aspect);
}

void AspectsVisualController::RemoveIcon(BaseAspect& aspect) {
    for (const auto& element : Object().GetComponentsInChildren<AspectVisualElement>()) {
        if (element->AspectType() == aspect.AspectType()) return element->Object().SetActive(false);
    }
}

}  // namespace game
