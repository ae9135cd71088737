/*
 * Mirrors the ticket count on screen: the panel subscribes to the controller's change event, then
 * draws the current count itself, since the event reports only later changes. Each refresh reads
 * the count anew, as the event carries no value.
 */
#include "engine/ui/label.h"
#include "foundation/game.h"
#include "interface/ads/rewarded_tickets_controller.h"
#include "interface/panels/canvas_group_panel.h"

namespace game {
namespace {

/// Shows the player's tickets while there are any.
class TicketsPanel : public CanvasGroupPanel {
public:
    static void Describe(Schema<TicketsPanel>& schema) {
        schema.Base<CanvasGroupPanel>();
        schema.Field("textMesh", &TicketsPanel::textMesh).Required();
    }

private:
    static int TicketsCount() { return Game::RewardedTicketsController().TicketsCount(); }

    void OnCreate() override {
        Game::RewardedTicketsController().OnTicketsCountChanged.Subscribe(this, &TicketsPanel::Refresh);
        if (TicketsCount() == 0) Deactivate();
        Refresh();
    }

    void Refresh() {
        // Going from 1 ticket to 0 hides the panel, and the label is still set to "0".
        TicketsCount() > 0 ? Show() : Hide();
        textMesh->SetText(std::to_string(TicketsCount()));
    }

    Ref<Label> textMesh;
};

REGISTER_TYPE(TicketsPanel);

}  // namespace
}  // namespace game
