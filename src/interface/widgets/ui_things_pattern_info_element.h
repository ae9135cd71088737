#pragma once

#include "interface/widgets/ui_thing_counter.h"

namespace game {

class ThingsPattern;

/// A counter for each kind of thing that a construction still needs.
class UiThingsPatternInfoElement : public Component {
public:
    static void Describe(Schema<UiThingsPatternInfoElement>& schema);

    void SetPattern(Ref<ThingsPattern> value) { pattern = value; }

private:
    void OnLateUpdate() override;
    void UpdateCounter(const ThingConfig* thing, int emptyNodes);
    /// How many things fill the empty nodes, where one thing may fill several or several one.
    int ThingsToBring(const ThingConfig* thing, int emptyNodes) const;

    const Template* thingCounter = nullptr;
    Ref<SceneObject> countersRoot;
    Ref<SceneObject> content;

    Ref<ThingsPattern> pattern;
    OrderedMap<const ThingConfig*, Ref<UiThingCounter>> counters;
};

}  // namespace game
