#pragma once

#include "foundation/prelude.h"
#include "world/things/thing_fwd.h"

namespace game {

class BaseQuest;

/// The record of the remote key "timingData".
struct TimingRemoteData {
    static void Describe(Schema<TimingRemoteData>& schema);

    float TimeOnFloor = 2;  ///< Seconds that one mined item takes.
};

struct ThingTiming {
    int Layer = 0;         ///< Factory steps between the item and raw material.
    int CurrentItems = 1;  ///< The multiplier at the current depth of the estimate.
    float TimePerItem = 0;
};

/// Estimates how many seconds of play one item takes. An item keeps the estimate of the first scene that asked.
class TimingCalculatorController {
public:
    void OnOrvaneInitialized();

    ThingTiming GetThingTiming(const ThingConfig* thing);
    float GetWholeQuestTiming(const ThingConfig* thing, int count);

    // These are 0 for no quest, and for any but one that supplies the main construction.
    float GetItemTimeOnQuest(Ref<BaseQuest> quest);
    int GetQuestLayer(Ref<BaseQuest> quest);
    float GetWholeQuestTiming(Ref<BaseQuest> quest);

private:
    struct Sources;

    ThingTiming Estimate(const ThingConfig* thing) const;
    ThingTiming TimingOf(Ref<BaseQuest> quest);
    /// `above` holds the items that are being made of this one.
    void CalculateTiming(const ThingConfig* thing, const Sources& sources, ThingSet above, ThingTiming& timing) const;

    OrderedMap<const ThingConfig*, ThingTiming> thingsTimings;
    TimingRemoteData timingData;
};

}  // namespace game
