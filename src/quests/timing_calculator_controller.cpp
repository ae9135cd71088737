/*
 * Estimates the seconds of play behind one item by following its recipes down to what can be
 * mined. Estimate answers for wool itself and leaves the rest to CalculateTiming, whose whole
 * recursion adds to one shared ThingTiming. GetThingTiming keeps each result in thingsTimings and
 * nothing here clears it, so the remote record counts only for items first asked about after it
 * was read. The quest methods go through TimingOf to the same estimates.
 */
#include "quests/timing_calculator_controller.h"

#include "characters/creatures/sheep_controller.h"
#include "interface/sdk/orvane.h"
#include "quests/kinds/put_resources_on_main_building_quest.h"
#include "world/mining/mining_controller.h"
#include "world/production/factories/factory_controller.h"

namespace game {

struct TimingCalculatorController::Sources {
    Ref<MiningController> mining;
    std::vector<Ref<FactorySceneLinkController>> factories;
};

void TimingRemoteData::Describe(Schema<TimingRemoteData>& schema) {
    schema.Field("TimeOnFloor", &TimingRemoteData::TimeOnFloor);
}

void TimingCalculatorController::OnOrvaneInitialized() {
    ReadRemoteRecord(&OrvaneGameConfig::timingData, timingData);
}

ThingTiming TimingCalculatorController::GetThingTiming(const ThingConfig* thing) {
    if (!thingsTimings.contains(thing)) thingsTimings[thing] = Estimate(thing);
    return thingsTimings[thing];
}

float TimingCalculatorController::GetWholeQuestTiming(const ThingConfig* thing, int count) {
    return static_cast<float>(count) * GetThingTiming(thing).TimePerItem;
}

float TimingCalculatorController::GetItemTimeOnQuest(Ref<BaseQuest> quest) {
    return TimingOf(quest).TimePerItem;
}

int TimingCalculatorController::GetQuestLayer(Ref<BaseQuest> quest) {
    return TimingOf(quest).Layer;
}

float TimingCalculatorController::GetWholeQuestTiming(Ref<BaseQuest> quest) {
    // Only the amount above the base value counts: from 10 to 30 at 9 seconds an item gives 180.
    return quest ? static_cast<float>(quest->DestinationValue() - quest->GetBaseValue()) * GetItemTimeOnQuest(quest)
                 : 0;
}

ThingTiming TimingCalculatorController::TimingOf(Ref<BaseQuest> quest) {
    return quest.As<PutResourcesOnMainBuildingQuest>() ? GetThingTiming(quest->ThingConfig()) : ThingTiming{};
}

ThingTiming TimingCalculatorController::Estimate(const ThingConfig* thing) const {
    for (const Ref<SheepController>& sheep : FindComponents<SheepController>()) {
        if (sheep->WoolConfig() == thing) return {.TimePerItem = timingData.TimeOnFloor};
    }
    ThingTiming timing;
    CalculateTiming(thing, {FindComponent<MiningController>(), FindComponents<FactorySceneLinkController>()}, {},
                    timing);
    return timing;
}

void TimingCalculatorController::CalculateTiming(const ThingConfig* thing, const Sources& sources, ThingSet above,
                                                 ThingTiming& timing) const {
    // Only whether a source exists matters here, so the search can start from the origin.
    if (sources.mining && sources.mining->FindClosest(thing, kZero)) {
        timing.TimePerItem += timingData.TimeOnFloor * static_cast<float>(timing.CurrentItems);
        return;
    }
    // An item already being made further up ends the branch, or recipes that need each other would
    // recurse for ever. The set is passed by value, so sibling inputs don't block one another.
    if (!above.insert(thing)) return;

    // The first factory that puts out the item decides. An item with neither source nor factory
    // adds no time.
    for (const Ref<FactorySceneLinkController>& factory : sources.factories) {
        const FactoryConfig& recipe = *factory->Config();
        const auto output = std::ranges::find(recipe.OutInfos, thing, &ProductionInfo::Thing);
        if (output == recipe.OutInfos.end()) continue;

        ++timing.Layer;
        const float secondsEach = recipe.ProductionDelay / static_cast<float>(std::max(output->Count, 1));
        float production = 0;
        // The multiplier carries over from one input to the next; the offers are tuned to that.
        for (const ProductionInfo& input : recipe.InInfos) {
            // A delay of 6 for 2 items makes secondsEach 3. If the one input is 3 mined items at 2
            // seconds, they add 6, production adds 3 * 1, and the item takes 9 seconds at layer 1.
            const int items = timing.CurrentItems;
            timing.CurrentItems = TruncateToInt(static_cast<double>(items) * input.Count);
            CalculateTiming(input.Thing, sources, above, timing);
            production += secondsEach * static_cast<float>(items);
        }
        timing.TimePerItem += production;
        return;
    }
}

}  // namespace game
