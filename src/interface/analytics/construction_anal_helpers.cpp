/*
 * Turns building activity in a scene into tutorial steps. The scene supplies the step names, the
 * helpers subscribe to the matching events on start, and `OrvaneTutorAnalHelper` decides whether a
 * step is still to be sent. The shared base handles items placed on a site; the derived helpers
 * differ in where they find that site and in what else they watch.
 */
#include "interface/analytics/orvane_tutor_anal_helper.h"
#include "world/buildings/buildable_construction.h"
#include "world/patterns/things_pattern.h"
#include "world/production/factories/factory_controller.h"
#include "world/things/thing_config.h"

namespace game {
namespace {

/// The tutorial step for the first item of a kind that is placed on a site.
struct ResourceAddData {
    static void Describe(Schema<ResourceAddData>& schema) {
        schema.Field("Thing", &ResourceAddData::Thing).Required();
        schema.Field("addEventName", &ResourceAddData::addEventName).Required();
    }

    const ThingConfig* Thing = nullptr;
    std::string addEventName;
};

/// Reports the steps that a scene names for the items placed on one site.
class SiteAnalHelper : public Component {
public:
    static void Describe(Schema<SiteAnalHelper>& schema) {
        schema.Field("buildResourceEvents", &SiteAnalHelper::buildResourceEvents);
    }

protected:
    void WatchSite(Ref<ThingsPattern> site) {
        // With no events listed, or with all of them sent in earlier sessions, there is nothing to
        // wait for and no subscription is made.
        if (!site || !HasWaitingSteps()) return;
        site->OnThingPlaced.Subscribe(this, [this, site](const ThingConfig* thing) {
            // The search stops at the first match, so of two entries for the same item only the
            // earlier one can be sent.
            const auto entry = std::ranges::find(buildResourceEvents, thing, &ResourceAddData::Thing);
            // `TutorialStep` returns false for a step already sent. Later items of the same kind
            // therefore end here, and the full scan below runs only after a new step.
            if (entry == buildResourceEvents.end() || !OrvaneTutorAnalHelper::TutorialStep(entry->addEventName)) return;
            if (!HasWaitingSteps()) site->OnThingPlaced.Unsubscribe(this);
        });
    }

private:
    bool HasWaitingSteps() const {
        // `all_of` is true for an empty list, so a site without entries counts as having no
        // waiting steps.
        return !std::ranges::all_of(buildResourceEvents, OrvaneTutorAnalHelper::AlreadyHasStep,
                                    &ResourceAddData::addEventName);
    }

    std::vector<ResourceAddData> buildResourceEvents;
};

/// Beside a `BuildableConstruction`: also reports its completion, and the first item given to its factory.
class FactoryAnalHelper : public SiteAnalHelper {
public:
    static void Describe(Schema<FactoryAnalHelper>& schema) {
        schema.Base<SiteAnalHelper>();
        schema.Field("completeBuildingEvent", &FactoryAnalHelper::completeBuildingEvent);
        schema.Field("onResourcePlacedEvent", &FactoryAnalHelper::onResourcePlacedEvent);
    }

private:
    void OnStart() override {
        if (const auto construction = GetComponent<BuildableConstruction>();
            construction && construction->ThingsPattern()) {
            WatchSite(construction->ThingsPattern());
            // A building that is already complete at start gets no completion watch, so its step
            // is not tied to an event that belongs to the past.
            if (!construction->IsCompleted())
                OrvaneTutorAnalHelper::SendOnFirst(construction->OnBuilt, *this, completeBuildingEvent);
        }
        // Searched apart from the construction, so the factory is watched even when there is no
        // site here. Inactive children are included because the factory object may still be
        // switched off at this point.
        if (const auto factory = Object().GetComponentInChildren<FactoryController>(Inactive::Include)) {
            OrvaneTutorAnalHelper::SendOnFirst(factory->OnPlaced, *this, onResourcePlacedEvent);
        }
    }

    std::string completeBuildingEvent;
    std::string onResourcePlacedEvent;
};

class MainConstructionAnalHelper : public SiteAnalHelper {
public:
    static void Describe(Schema<MainConstructionAnalHelper>& schema) {
        schema.Base<SiteAnalHelper>();
        schema.Field("thingsPattern", &MainConstructionAnalHelper::thingsPattern).Required();
    }

private:
    void OnStart() override { WatchSite(thingsPattern); }

    Ref<ThingsPattern> thingsPattern;
};

REGISTER_TYPE(FactoryAnalHelper);
REGISTER_TYPE(MainConstructionAnalHelper);

}  // namespace
}  // namespace game
