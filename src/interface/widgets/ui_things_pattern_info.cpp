/*
 * Puts a list widget on the screen panel when enabled and takes it away when disabled. The panel
 * then keeps the list over the target point, and the list reads the pattern by itself.
 */
#include "interface/widgets/ui_things_pattern_info.h"

#include "interface/widgets/ui_object_infos_panel.h"
#include "interface/widgets/ui_things_pattern_info_element.h"
#include "world/patterns/things_pattern.h"

namespace game {

REGISTER_TYPE(UiThingsPatternInfo);

void UiThingsPatternInfo::Describe(Schema<UiThingsPatternInfo>& schema) {
    schema.Field("targetPattern", &UiThingsPatternInfo::targetPattern);
    schema.Field("elementTemplate", &UiThingsPatternInfo::elementTemplate).Required();
    schema.Field("targetTransform", &UiThingsPatternInfo::targetTransform);
    schema.Field("manualTargetTransform", &UiThingsPatternInfo::manualTargetTransform);
}

void UiThingsPatternInfo::TrySetTargetTransformPosition(Vec3 position) {
    if (!manualTargetTransform && targetTransform) targetTransform->SetPosition(position);
}

void UiThingsPatternInfo::OnEnable() {
    infosPanel = FindComponent<UiObjectInfosPanel>();
    // A scene without the panel simply gets no list.
    if (!infosPanel) return;
    elementObject = infosPanel->AddElement(elementTemplate, TargetTransform(), false);
    // The pattern is optional in the schema; with none, the list element keeps its content hidden.
    if (elementObject) elementObject->GetComponent<UiThingsPatternInfoElement>()->SetPattern(targetPattern);
}

void UiThingsPatternInfo::OnDisable() {
    // The panel may be gone already, or may never have been found.
    if (infosPanel) infosPanel->RemoveElement(elementObject);
}

}  // namespace game
