#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace game {

class Building;

/// A source of items, with the buildings that go with it. The quests ask for those to be built.
class IDependentBuildings {
public:
    const std::vector<engine::Ref<Building>>& DependentBuildings() const { return dependentBuildings; }

protected:
    ~IDependentBuildings() = default;

    std::vector<engine::Ref<Building>> dependentBuildings;
};

}  // namespace game
