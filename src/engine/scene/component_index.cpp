/*
 * Sorts components into buckets by exact type and remembers, for each cast, which buckets it
 * accepts. Adding and sweeping change the lists in place, so remembered results stay current until
 * `revision` moves on.
 */
#include "engine/scene/component_index.h"

namespace engine {

void ComponentIndex::Add(Component& component) {
    List& list = buckets[&component.Type()].components;
    // Only a bucket's first component can add a type to a search result. Later ones show up
    // through the list that the result already points to.
    if (list.empty()) ++revision;
    list.push_back(component);
}

void ComponentIndex::NoteRemoval(const TypeInfo& type) {
    buckets[&type].hasRemovals = true;
}

void ComponentIndex::Sweep() {
    for (auto& [type, bucket] : buckets) {
        if (!std::exchange(bucket.hasRemovals, false)) continue;
        std::erase_if(bucket.components, [](const Ref<Component>& component) { return !component; });
    }
}

const std::vector<const ComponentIndex::List*>& ComponentIndex::Matching(Reader::Caster cast) {
    Search& search = searches[cast];
    if (search.revision == revision) return search.lists;
    search = {revision};
    for (const auto& [type, bucket] : buckets) {
        const auto sample = std::ranges::find_if(bucket.components, &Ref<Component>::operator bool);
        // The cast needs a living object to try, so a type without one is left out. The pointer
        // stays good because an `unordered_map` does not move its elements when it grows.
        if (sample != bucket.components.end() && cast(sample->Get())) search.lists.push_back(&bucket.components);
    }
    return search.lists;
}

}  // namespace engine
