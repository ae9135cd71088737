#pragma once

#include <map>

#include "engine/core/system.h"
#include "engine/physics/collider.h"
#include "engine/physics/shape_tree.h"

namespace engine {

/// Keeps the colliders that are switched on, and reports at each physics step who entered and left a trigger.
///
/// Only movers are looked at in a step: colliders carried by a character controller or a rigid body, and triggers that
/// have moved. Exits come before entries, each in the order of the colliders' ids.
class PhysicsWorld : public System {
public:
    using Entries = std::vector<const ShapeTree::Entry*>;

    /// Takes in the changes to colliders since the last call. Every query does so by itself.
    void Sync();

    // What may touch a box or a segment. The answer holds until the next query.
    const Entries& Near(const Bounds& bounds);
    const Entries& Along(Vec3 from, Vec3 to);

    /// Whether a character controller or a rigid body takes the collider along.
    static bool IsCarried(const Collider& collider) { return collider.isCarried; }

    /// A collider came, changed or is about to go. Listeners only take note.
    Event<Collider&> OnColliderChanged;

private:
    friend class Collider;

    /// One side of an overlap: the ids of the collider whose object is told, and of the one it is told about.
    using ContactKey = std::pair<uint64_t, uint64_t>;
    struct Contact {
        Ref<Collider> listener;
        Ref<Collider> other;
    };
    using Contacts = std::map<ContactKey, Contact>;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Queue(Collider& collider);
    void Refresh(Collider& collider);

    void Step(FramePhase phase) override;
    Contacts FindContacts();
    /// Forgets the contacts that `hasEnded` picks, then tells their listeners.
    void EndContacts(const std::function<bool(const ContactKey&)>& hasEnded);

    ShapeTree tree;
    Entries found;
    std::vector<Ref<Collider>> queued;
    std::map<uint64_t, Collider*> movers;
    Contacts contacts;
    uint64_t lastId = 0;
};

}  // namespace engine
