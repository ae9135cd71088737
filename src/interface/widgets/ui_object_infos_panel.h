#pragma once

#include "foundation/prelude.h"

namespace game {

/// Keeps widgets on the screen over their objects in the world. A widget goes with its target.
class UiObjectInfosPanel : public Component {
public:
    static void Describe(Schema<UiObjectInfosPanel>& schema);

    /// Makes a widget from the template. One that takes touches needs `overlayJoystick`, to lie above the joystick.
    Ref<SceneObject> AddElement(const Template* original, Ref<SceneObject> target, bool overlayJoystick);
    /// The same, giving the component of the widget's root.
    template <class T>
    Ref<T> AddElement(const Template* original, Ref<SceneObject> target, bool overlayJoystick) {
        const Ref<SceneObject> widget = AddElement(original, target, overlayJoystick);
        return widget ? widget->GetComponent<T>() : nullptr;
    }
    /// Destroys the widget.
    void RemoveElement(Ref<SceneObject> element);

private:
    struct TrackedElements {
        Ref<SceneObject> Element;
        Ref<SceneObject> Target;
    };

    void OnCreate() override;
    void PlaceElements();

    Ref<SceneObject> joystickOverlayTransform;

    std::vector<TrackedElements> elements;
};

}  // namespace game
