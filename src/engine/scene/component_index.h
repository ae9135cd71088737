#pragma once

#include <unordered_map>

#include "engine/scene/component.h"

namespace engine {

/// The world's components by their exact type. A search by base class or interface remembers the types that match.
class ComponentIndex {
public:
    using List = std::vector<Ref<Component>>;

    void Add(Component& component);
    /// Call when a component of the type has been freed, and `Sweep` after the last.
    void NoteRemoval(const TypeInfo& type);
    void Sweep();

    /// The lists of the types that `cast` accepts. Each is in order of arrival.
    const std::vector<const List*>& Matching(Reader::Caster cast);

private:
    struct Bucket {
        List components;
        bool hasRemovals = false;
    };
    struct Search {
        uint64_t revision = 0;
        std::vector<const List*> lists;
    };

    std::unordered_map<const TypeInfo*, Bucket> buckets;  ///< Whoever walks them sorts what it finds.
    std::unordered_map<Reader::Caster, Search> searches;
    uint64_t revision = 1;  ///< Rises when an empty bucket fills.
};

}  // namespace engine
