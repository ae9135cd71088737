/*
 * Keeps a tree of collider shapes up to date and turns overlaps into enter and exit calls. Changes
 * are queued and reach the tree in Sync, which the queries run first. Each physics step compares
 * the overlaps found now with the stored contacts: the missing ones end, then the new ones begin.
 * Switching a collider off ends its contacts at once.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_queries.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

// A carried solid reports triggers, and a carried trigger reports solids too. A trigger that
// merely moved by itself reports other triggers only.
bool CanReport(const Collider& mover, const Collider& other) {
    if (&mover.Object() == &other.Object() || mover.Ignores(other)) return false;
    return other.IsTrigger() || (mover.IsTrigger() && PhysicsWorld::IsCarried(mover));
}

}  // namespace

void PhysicsWorld::Add(Collider& collider) {
    const SceneObject& object = collider.Object();
    collider.id = ++lastId;
    // Decided here, once for each switching on; a later change of parents does not alter it.
    collider.isCarried = object.GetComponentInParent<CharacterController>() || object.GetComponentInParent<Rigidbody>();
    if (collider.isCarried) movers.emplace(collider.id, &collider);
    Queue(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    // Comes first, while the id is still set: DynamicsWorld finds its solid by it.
    OnColliderChanged.Invoke(collider);
    if (collider.treeEntry) tree.Remove(*collider.treeEntry);
    collider.treeEntry.reset();
    const uint64_t id = std::exchange(collider.id, 0);
    movers.erase(id);
    EndContacts([id](const ContactKey& key) { return key.first == id || key.second == id; });
}

void PhysicsWorld::Queue(Collider& collider) {
    if (!std::exchange(collider.isQueued, true)) queued.emplace_back(collider);
}

void PhysicsWorld::Sync() {
    // Listeners must not queue a collider from here, as that would grow the list under the loop.
    for (const Ref<Collider>& collider : queued) {
        if (!collider) continue;
        collider->isQueued = false;
        // Switched off since it was queued, so it must not get back into the tree.
        if (collider->id != 0) Refresh(*collider);
    }
    queued.clear();
}

void PhysicsWorld::Refresh(Collider& collider) {
    const Shape shape = collider.WorldShape();
    if (collider.treeEntry) {
        // Compared before Update overwrites the old shape. Only the centre counts: a trigger that
        // turns or grows in place does not become a mover.
        const bool moved = tree.At(*collider.treeEntry).shape.center != shape.center;
        if (moved && collider.IsTrigger()) movers.emplace(collider.id, &collider);
        tree.Update(*collider.treeEntry, shape);
    } else {
        collider.treeEntry = tree.Insert(shape, &collider);
    }
    OnColliderChanged.Invoke(collider);
}

const PhysicsWorld::Entries& PhysicsWorld::Near(const Bounds& bounds) {
    Sync();
    tree.Query(bounds, found);
    return found;
}

const PhysicsWorld::Entries& PhysicsWorld::Along(Vec3 from, Vec3 to) {
    Sync();
    tree.Query(from, to, found);
    return found;
}

void PhysicsWorld::Step(FramePhase phase) {
    if (phase != FramePhase::Physics) return;
    const Contacts present = FindContacts();
    EndContacts([&](const ContactKey& key) { return !present.contains(key); });
    for (const auto& [key, contact] : present) {
        // An earlier listener may have switched either of them off.
        const bool stillOn = contact.listener->id == key.first && contact.other->id == key.second;
        // Stored before the listener is told, so that if it switches a collider off, Remove finds
        // the contact and sends the exit.
        if (!stillOn || !contacts.try_emplace(key, contact).second) continue;
        Collider& other = *contact.other;
        contact.listener->Object().Notify([&](Component& component) { component.OnTriggerEnter(other); });
    }
}

PhysicsWorld::Contacts PhysicsWorld::FindContacts() {
    // Gives each mover its tree entry. The Sync inside Near then finds nothing queued, so `movers`
    // and `shape` stay valid during the loop.
    Sync();
    Contacts present;
    for (const auto& [id, mover] : movers) {
        const Shape& shape = tree.At(*mover->treeEntry).shape;
        for (const ShapeTree::Entry* entry : Near(shape.WorldBounds())) {
            Collider& other = *entry->collider;
            if (!CanReport(*mover, other) || !Overlap(shape, entry->shape)) continue;
            // Both directions are entered; when both colliders are movers, the pair turns up twice
            // and the second try changes nothing.
            present.try_emplace({id, other.id}, mover, other);
            present.try_emplace({other.id, id}, other, mover);
        }
    }
    return present;
}

void PhysicsWorld::EndContacts(const std::function<bool(const ContactKey&)>& hasEnded) {
    // Taken out before anyone is told, because a listener may switch off a collider and so come
    // back into this method.
    std::vector<Contact> ended;
    std::erase_if(contacts, [&](const auto& entry) {
        if (!hasEnded(entry.first)) return false;
        ended.push_back(entry.second);
        return true;
    });
    if (Scenes::IsUnloading()) return;
    for (const Contact& contact : ended) {
        if (contact.listener->Object().IsDoomed()) continue;
        contact.listener->Object().Notify([&](Component& component) { component.OnTriggerExit(*contact.other); });
    }
}

}  // namespace engine
