/*
 * Opens a batch when a key first appears after Clear, reusing old batches so that their instance
 * vectors keep their memory.
 */
#include "engine/render/frame/batch_list.h"

namespace engine {

void BatchList::Clear() {
    used = 0;
    indices.clear();
}

uint32_t BatchList::IndexOf(const BatchKey& key) {
    const auto [entry, isNew] = indices.try_emplace(key, used);
    if (isNew) {
        if (used == batches.size()) batches.emplace_back();
        batches[used].key = key;
        batches[used++].instances.clear();
    }
    return entry->second;
}

}  // namespace engine
