/*
 * Animates a loading caption: when a countdown in game time runs out, the dot count moves on and
 * the localized word is written afresh with that many dots.
 */
#include "engine/ui/label.h"
#include "interface/sdk/orvane.h"

namespace game {
namespace {

/// Writes "Loading" with a growing row of dots.
class LoadingDotsText : public Component {
public:
    static void Describe(Schema<LoadingDotsText>& schema) {
        schema.Field("text", &LoadingDotsText::text).Required();
        schema.Field("dotsCount", &LoadingDotsText::dotsCount);
        schema.Field("delayBetweenDots", &LoadingDotsText::delayBetweenDots);
    }

private:
    void OnUpdate() override {
        lastDotsTime -= Time::Delta();
        if (lastDotsTime >= 0) return;
        lastDotsTime = delayBetweenDots;
        // With dotsCount at 3 the row runs 1, 2, 3, 0 and round again, since the first step
        // already leaves 0.
        currentDotIndex = currentDotIndex < dotsCount ? currentDotIndex + 1 : 0;
        text->SetText(Orvane::getLocalizedString(GlobalConstants::Localize::LOADING).append(currentDotIndex, '.'));
    }

    Ref<Label> text;
    int dotsCount = 3;
    float delayBetweenDots = 0.3f;  ///< Game seconds.
    float lastDotsTime = 0;         ///< Until the next dot.
    int currentDotIndex = 0;
};

REGISTER_TYPE(LoadingDotsText);

}  // namespace
}  // namespace game
