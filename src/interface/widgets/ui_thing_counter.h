#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/prelude.h"

namespace game {

class ThingConfig;

/// A thing's icon with a count, or with a lock while the construction does not take it yet.
class UiThingCounter : public Component {
public:
    static void Describe(Schema<UiThingCounter>& schema);

    const ThingConfig* Thing() const { return thing; }
    void SetThing(const ThingConfig* value);
    void SetCount(int count);
    bool IsLocked() const { return isLocked; }
    void SetIsLocked(bool value);

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowLock();
    void Pop();

    Ref<Label> counterText;
    Ref<Image> iconImage;
    Ref<Image> lockImage;
    bool isLocked = false;

    const ThingConfig* thing = nullptr;
    std::optional<Vec2> sizeDelta;  ///< The icon's authored size.
    std::optional<int> lastCount;
};

}  // namespace game
