/*
 * Keeps shapes in a Bullet bounding volume tree and returns the entries near a box or a segment.
 * An id indexes both `entries` and `leaves`, and the leaf carries the id back to the query.
 * Answers are sorted by serial, so the layout of the tree does not show in them. Queries by bounds
 * write to the shared stack although they are const, so two must not run at once.
 */
#include "engine/physics/shape_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>

#include "engine/physics/bullet_bridge.h"

namespace engine {
namespace {

/// A shape that has moved gets this much room to go on moving before the tree changes again.
constexpr float kMovingMargin = 0.5f;

/// The tree corrupts itself when the size of a volume overflows or is not a number.
btVector3 WithinReach(Vec3 point) {
    static constexpr float kFarthest = 1e6f;
    // NaN fails the comparison and becomes -1e6, where std::clamp would let it through.
    const auto limit = [](float value) { return value > -kFarthest ? std::min(value, kFarthest) : -kFarthest; };
    return {limit(point.x), limit(point.y), limit(point.z)};
}

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(WithinReach(bounds.min), WithinReach(bounds.max));
}

class Collector : public btDbvt::ICollide {
public:
    Collector(const std::vector<ShapeTree::Entry>& entries, std::vector<const ShapeTree::Entry*>& found)
        : entries(entries), found(found) {
        found.clear();
    }

    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(&entries[leaf->dataAsInt]); }

    void Sort() { std::ranges::sort(found, {}, &ShapeTree::Entry::serial); }

private:
    const std::vector<ShapeTree::Entry>& entries;
    std::vector<const ShapeTree::Entry*>& found;
};

}  // namespace

struct ShapeTree::State {
    btDbvt tree;
    btNodeStack stack;
    std::vector<Entry> entries;
    std::vector<btDbvtNode*> leaves;
    std::vector<Id> freeIds;
    std::uint64_t lastSerial = 0;
    int insertionsSinceBalance = 0;
};

ShapeTree::ShapeTree() : state(std::make_unique<State>()) {}
ShapeTree::~ShapeTree() = default;

ShapeTree::Id ShapeTree::Insert(const Shape& shape, Collider* collider) {
    if (state->freeIds.empty()) {
        state->freeIds.push_back(static_cast<Id>(state->entries.size()));
        state->entries.emplace_back();
        state->leaves.emplace_back();
    }
    const Id id = state->freeIds.back();
    state->freeIds.pop_back();
    state->entries[id] = {shape, collider, ++state->lastSerial};
    state->leaves[id] = state->tree.insert(VolumeOf(shape.WorldBounds()), nullptr);
    state->leaves[id]->dataAsInt = id;

    // Blocks arrive row by row, which would grow the tree into a long chain.
    if (++state->insertionsSinceBalance * 3 > state->tree.m_leaves) {
        constexpr int kSmallestSplit = 4;
        // Reached once a third of the leaves are new: after a rebuild at 200 leaves, the 101st
        // insertion makes 303 > 301. Leaf nodes survive the rebuild, so the pointers in `leaves`
        // still hold.
        state->tree.optimizeTopDown(kSmallestSplit);
        state->insertionsSinceBalance = 0;
    }
    return id;
}

void ShapeTree::Update(Id id, const Shape& shape) {
    state->entries[id].shape = shape;
    btDbvtVolume volume = VolumeOf(shape.WorldBounds());
    // Bullet leaves the tree alone while the leaf's volume contains the new one; otherwise it
    // widens the new one by the margin. A query may thus return a moved shape that lies a little
    // outside.
    state->tree.update(state->leaves[id], volume, kMovingMargin);
}

void ShapeTree::Remove(Id id) {
    state->tree.remove(state->leaves[id]);
    // The next insertion reuses the id, so the caller must drop it.
    state->freeIds.push_back(id);
}

const ShapeTree::Entry& ShapeTree::At(Id id) const {
    return state->entries[id];
}

void ShapeTree::Query(const Bounds& bounds, std::vector<const Entry*>& found) const {
    Collector collector(state->entries, found);
    state->tree.collideTVNoStackAlloc(state->tree.m_root, VolumeOf(bounds), state->stack, collector);
    collector.Sort();
}

void ShapeTree::Query(const Vec3& from, const Vec3& to, std::vector<const Entry*>& found) const {
    Collector collector(state->entries, found);
    // A segment of no length has no direction to normalise, so it finds nothing.
    if (from != to) btDbvt::rayTest(state->tree.m_root, ToBullet(from), ToBullet(to), collector);
    collector.Sort();
}

}  // namespace engine
