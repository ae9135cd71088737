#pragma once

#include "engine/ui/canvas_group.h"
#include "foundation/prelude.h"

namespace game {

/// The base of the widgets that offer a reward: they show a ticket in place of the ad while the player has one.
class TicketsUIElementBase : public Component {
public:
    static void Describe(Schema<TicketsUIElementBase>& schema);

    /// Switches whether the button's group takes touches. The misclick experiment never switches it off.
    void SetInteractable(bool value);

protected:
    void OnCreate() override;
    virtual void OnTicketsCountChanged();

    Ref<CanvasGroup> mineGroup;

private:
    Ref<SceneObject> adsImage;
    Ref<SceneObject> ticketsImage;

    bool useMisclicks = false;
};

}  // namespace game
