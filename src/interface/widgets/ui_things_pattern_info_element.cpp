/*
 * Keeps one counter widget for each thing the pattern still lacks. Every late update reads the
 * empty nodes, creates or refreshes the counters they call for, and drops those no longer needed.
 * The counters map is the only record of which widgets exist.
 */
#include "interface/widgets/ui_things_pattern_info_element.h"

#include "world/patterns/things_pattern.h"

namespace game {

REGISTER_TYPE(UiThingsPatternInfoElement);

void UiThingsPatternInfoElement::Describe(Schema<UiThingsPatternInfoElement>& schema) {
    schema.Field("thingCounter", &UiThingsPatternInfoElement::thingCounter).Required();
    schema.Field("countersRoot", &UiThingsPatternInfoElement::countersRoot).Required();
    schema.Field("content", &UiThingsPatternInfoElement::content).Required();
}

void UiThingsPatternInfoElement::OnLateUpdate() {
    if (pattern) {
        const ThingCounts& emptyNodes = pattern->NodesEstimatedCount();
        for (const auto& [thing, count] : emptyNodes) UpdateCounter(thing, count);
        // Walks a copy, because UpdateCounter erases from counters and would invalidate an
        // iterator into it.
        for (const auto& [thing, counter] : OrderedMap(counters)) {
            if (!emptyNodes.contains(thing)) UpdateCounter(thing, 0);
        }
    }
    // With no pattern or nothing left to bring, the whole content is hidden.
    content->SetActive(pattern && !counters.empty());
}

void UiThingsPatternInfoElement::UpdateCounter(const ThingConfig* thing, int emptyNodes) {
    Ref<UiThingCounter> counter = counters.ValueOr(thing, nullptr);
    if (emptyNodes <= 0) {
        if (counters.erase(thing)) Destroy(counter->Object());
        return;
    }
    if (!counter) {
        counter = counters[thing] = Instantiate<UiThingCounter>(thingCounter, countersRoot);
        counter->SetThing(thing);
    }
    const std::optional<ThingSet>& allowed = pattern->AllowToGrabThings();
    counter->SetCount(ThingsToBring(thing, emptyNodes));
    // Without a set of allowed things nothing is locked.
    counter->SetIsLocked(allowed && !allowed->contains(thing));
}

int UiThingsPatternInfoElement::ThingsToBring(const ThingConfig* thing, int emptyNodes) const {
    const float nodesPerThing = pattern->GetIncreasedPatternVisualCoefficient(thing);
    const auto thingsFor = [&](int nodes) { return CeilToInt(static_cast<float>(nodes) / nodesPerThing); };
    // One thing fills at least one node here: 5 empty nodes at 2 nodes a thing need 3 things.
    if (nodesPerThing >= 1) return thingsFor(emptyNodes);
    const int allNodes = pattern->GetCountOfNodes(thing);
    // Subtracts rounded totals so that the parts add up to the whole. With 0.4 nodes a thing, 4
    // nodes take 10 things and the 1 filled node took 3, which leaves 7; rounding the 3 empty
    // nodes directly would give 8. Things the pattern counts as additionally placed then come off.
    return thingsFor(allNodes) - thingsFor(allNodes - emptyNodes) - pattern->GetAdditivePlacedVisualThingCount(thing);
}

}  // namespace game
