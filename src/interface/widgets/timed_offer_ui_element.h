#pragma once

#include "engine/ui/label.h"
#include "interface/widgets/tickets_ui_element_base.h"

namespace game {

/// What the offers over factories and generators share: a button that fades in and out, and faces of which one shows,
/// the offer or a timer among them.
class TimedOfferUIElement : public TicketsUIElementBase {
public:
    static void Describe(Schema<TimedOfferUIElement>& schema);

    virtual void Show();
    void Hide();
    void HideImmediatelly();
    bool Interactable() const { return mineGroup->Interactable(); }
    /// Shows the timer with the time that is left.
    void ShowDelay(float seconds);

protected:
    virtual std::vector<Ref<CanvasGroup>> Faces() const { return {plusGroup, timerGroup}; }
    /// Fades over to the face.
    void TurnTo(Ref<CanvasGroup> face);
    /// Shows the face at once.
    void StartWith(Ref<CanvasGroup> face);

    Ref<Label> plusText;
    Ref<CanvasGroup> plusGroup;
    Ref<CanvasGroup> timerGroup;
    Ref<CanvasGroup> currentFace;

private:
    Ref<Label> timerText;
};

/// Minutes and seconds with two digits each, as in 01:05.
std::string TimerText(float seconds);

}  // namespace game
