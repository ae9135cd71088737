/*
 * Pairs each widget with a world object and moves it to that object's screen position before every
 * layout. AddElement creates the widget and records the pair, RemoveElement ends it early, and
 * PlaceElements ends it when the target goes.
 */
#include "interface/widgets/ui_object_infos_panel.h"

#include "engine/ui/ui_system.h"
#include "interface/panels/ui_extensions.h"

namespace game {

REGISTER_TYPE(UiObjectInfosPanel);

void UiObjectInfosPanel::Describe(Schema<UiObjectInfosPanel>& schema) {
    schema.Field("joystickOverlayTransform", &UiObjectInfosPanel::joystickOverlayTransform);
}

Ref<SceneObject> UiObjectInfosPanel::AddElement(const Template* original, Ref<SceneObject> target,
                                                bool overlayJoystick) {
    // Falls back to the panel itself when no overlay is set.
    SceneObject& parent = overlayJoystick && joystickOverlayTransform ? *joystickOverlayTransform : Object();
    return elements.emplace_back(Instantiate(original, parent), target).Element;
}

void UiObjectInfosPanel::RemoveElement(Ref<SceneObject> element) {
    Destroy(element);
    std::erase_if(elements, [&](const TrackedElements& entry) { return entry.Element == element; });
}

void UiObjectInfosPanel::OnCreate() {
    PerRuntime<UiSystem>().BeforeLayout.Subscribe(this, &UiObjectInfosPanel::PlaceElements);
}

void UiObjectInfosPanel::PlaceElements() {
    for (const auto& [element, target] : elements) {
        if (!target || target->IsDoomed()) {
            Destroy(element);
        } else if (element && element->IsActive()) {
            // An inactive widget is not moved, so it keeps its old position until the first pass
            // after it is activated.
            element->SetPosition(UIExtensions::WorldToScreen(target->Position()));
        }
    }
    // An entry leaves once its Ref reads empty, whoever destroyed the widget. Erasing inside the
    // loop above would invalidate its iteration.
    std::erase_if(elements, [](const TrackedElements& entry) { return !entry.Element; });
}

}  // namespace game
