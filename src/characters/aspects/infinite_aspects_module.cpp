/*
 * Keeps the set of kinds owned for good in the preferences and announces each new one. The
 * constructor loads the numbered slots, and an addition rewrites them all.
 */
#include "characters/aspects/infinite_aspects_module.h"

#include "engine/storage/prefs.h"

namespace game {
namespace {

constexpr std::string_view kCountKey = "prppprpprckstx";

}  // namespace

InfiniteAspectsModule::InfiniteAspectsModule() {
    for (int slot = 0; slot < StoredSlotCount(kCountKey); ++slot) {
        infiniteAspects.insert(static_cast<AspectType>(Prefs::GetInt(GetAspectIndexKey(slot))));
    }
}

void InfiniteAspectsModule::AddInfiniteAspect(AspectType type) {
    if (!infiniteAspects.insert(type)) return;
    // Stored first: what was paid for must not depend on the listeners.
    int slot = 0;
    for (AspectType owned : infiniteAspects) Prefs::SetInt(GetAspectIndexKey(slot++), static_cast<int>(owned));
    // Written after the slots, so the count covers the whole set.
    Prefs::SetInt(kCountKey, slot);
    Prefs::Flush();
    OnInfiniteAspectsAdded.Invoke(type);
}

std::string InfiniteAspectsModule::GetAspectIndexKey(int slot) {
    return fmt::format("xssrpsr_cnt{}", slot);
}

int StoredSlotCount(std::string_view key) {
    // With five kinds, a stored 9 becomes 5; a negative count passes through, and the callers'
    // loops then do not run.
    return std::min(Prefs::GetInt(key), static_cast<int>(EnumValues<AspectType>().size()));
}

}  // namespace game
