/*
 * Keeps one object per type for the running runtime: a slot per type index finds it, and a list in
 * creation order owns it.
 */
#include "engine/core/system.h"

#include "engine/core/log.h"

namespace engine {

RuntimeLocals::RuntimeLocals() {
    if (current) throw std::logic_error("only one runtime may exist at a time");
    current = this;
}

RuntimeLocals::~RuntimeLocals() {
    while (!owned.empty()) {
        const std::shared_ptr<void> last = std::move(owned.back());
        owned.pop_back();
        // The slot is emptied before `last` dies. A destructor that asks for an object already
        // gone gets a new one, which this loop then destroys too.
        std::ranges::replace(byIndex, last.get(), static_cast<void*>(nullptr));
    }
    current = nullptr;
}

void RuntimeLocals::Step(FramePhase phase) {
    // By index: a step may bring another system to life.
    for (size_t i = 0; i < systems.size(); ++i) {
        Guarded("a system's step", [&] { systems[i]->Step(phase); });
    }
}

size_t RuntimeLocals::NextIndex() {
    // Counts across runtimes, because each type keeps its index for the whole process.
    static size_t count = 0;
    return count++;
}

RuntimeLocals& RuntimeLocals::Current() {
    if (!current) throw std::logic_error("no runtime is running");
    return *current;
}

void RuntimeLocals::Add(size_t index, std::shared_ptr<void> object) {
    if (byIndex.size() <= index) byIndex.resize(index + 1);
    byIndex[index] = object.get();
    owned.push_back(std::move(object));
}

}  // namespace engine
