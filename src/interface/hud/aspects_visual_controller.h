#pragma once

#include "engine/ui/image.h"
#include "foundation/prelude.h"

namespace game {

enum class AspectType;
class BaseAspect;

/// The icon of a running aspect, which drains with the time that is left.
class AspectVisualElement : public Component {
public:
    static void Describe(Schema<AspectVisualElement>& schema);

    void Initialize(const Sprite* sprite, BaseAspect& aspect);
    game::AspectType AspectType() const { return aspectType; }

private:
    void OnUpdate() override;

    Ref<Image> mainImage;
    Ref<Image> backImage;

    Ref<BaseAspect> activeAspect;
    game::AspectType aspectType{};
};

/// The row of icons of the player's running aspects.
class AspectsVisualController : public Component {
public:
    struct AspectImageInfo {
        static void Describe(Schema<AspectImageInfo>& schema);

        game::AspectType AspectType{};
        const Sprite* AspectSprite = nullptr;
    };

    static void Describe(Schema<AspectsVisualController>& schema);

private:
    void OnStart() override;
    void AddIcon(BaseAspect& aspect);
    void RemoveIcon(BaseAspect& aspect);

    const Template* aspectsTemplate = nullptr;
    std::vector<AspectImageInfo> aspectsInfo;

    std::vector<Ref<AspectVisualElement>> aspectElements;  ///< The inactive ones wait to be reused.
};

}  // namespace game
