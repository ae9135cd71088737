#pragma once

#include "engine/ui/canvas_group.h"
#include "foundation/prelude.h"

namespace game {

/// Shows its object's canvas group exactly while nobody holds a hide token on it. A holder passes itself as its token.
class PanelHider : public Component {
public:
    static void Describe(Schema<PanelHider>& schema);

    /// Gives the token back; nothing happens when it is not held.
    void Show(const Trackable* tokenObject, bool instant);
    /// Nothing happens when the token is already held.
    void Hide(const Trackable* tokenObject, bool instant);
    bool IsFullShowed() const;
    bool HasHideTokens() const { return !hideTokens.empty(); }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void UpdateVisibility();
    Routine FadeOut(Ref<CanvasGroup> group);
    Routine FadeIn(Ref<CanvasGroup> group);

    float speed = 2;  ///< Alpha per game second.
    bool startFromHiden = true;

    OrderedSet<Lifetime> hideTokens;
    bool instantHide = false;
    bool instantShow = false;
    RoutineHandle fade;
};

}  // namespace game
