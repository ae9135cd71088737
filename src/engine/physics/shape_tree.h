#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/shape.h"

namespace engine {

class Collider;

/// Finds the shapes near a place. A shape that stays where it is costs nothing.
class ShapeTree {
public:
    using Id = int;

    struct Entry {
        Shape shape;
        Collider* collider = nullptr;
        std::uint64_t serial = 0;  ///< Rises with every insertion: the order of all answers.
    };

    ShapeTree();
    ~ShapeTree();

    Id Insert(const Shape& shape, Collider* collider);
    void Update(Id id, const Shape& shape);
    void Remove(Id id);
    const Entry& At(Id id) const;

    /// Replaces `found` with the entries whose bounds touch `bounds`. They stay valid until the next insertion.
    void Query(const Bounds& bounds, std::vector<const Entry*>& found) const;
    /// The same for the entries whose bounds a segment crosses.
    void Query(const Vec3& from, const Vec3& to, std::vector<const Entry*>& found) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
