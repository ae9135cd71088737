/*
 * Runs one Bullet step in each physics phase, while the engine's objects hold pose and velocity
 * between steps. Bodies and joints wait in sets until Admit builds or connects them. Then poses
 * and velocities are copied in, joint forces are added, Bullet steps, and the results are copied
 * back before new touches are reported. Colliders outside the simulated bodies are handed over as
 * solids when a body comes near, and dropped when PhysicsWorld reports a change to them. Bullet's
 * objects point to a reference inside their Body or Solid, so these must keep a fixed address.
 */
#include "engine/physics/dynamics_world.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/time.h"
#include "engine/physics/bullet_bridge.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

constexpr Vec3 kGravity(0, -9.81f, 0);
/// A body is shown the solids this far beyond where one step can take it.
constexpr float kLookAround = 0.5f;

/// The collider that speaks for a simulated object; empty for a body without one.
const Ref<Collider>& ColliderOf(const btCollisionObject* object) {
    return *static_cast<const Ref<Collider>*>(object->getUserPointer());
}

class Dispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    // An empty reference on either side refuses the pair. A whole compound answers through one
    // collider, so ignoring that one is enough to ignore the body.
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        const Ref<Collider>&first = ColliderOf(a), &second = ColliderOf(b);
        return first && second && !first->Ignores(*second) && btCollisionDispatcher::needsCollision(a, b);
    }
};

}  // namespace

struct DynamicsWorld::Simulation {
    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared last, so that it is destroyed before the four parts it points to.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

struct DynamicsWorld::Solid {
    Solid(btDynamicsWorld& world, const ShapeTree::Entry& entry)
        : world(world), collider(entry.collider), shape(MakeBulletShape(entry.shape)) {
        object.setCollisionShape(shape.get());
        object.setWorldTransform(ToBullet(entry.shape.center, entry.shape.rotation));
        object.setUserPointer(&collider);
        world.addCollisionObject(&object);
    }
    // Bullet has to let go of the object before the members are destroyed. DynamicsWorld declares
    // its simulation ahead of solids and bodies, so the world still exists here.
    ~Solid() { world.removeCollisionObject(&object); }

    btDynamicsWorld& world;
    Ref<Collider> collider;
    std::unique_ptr<btConvexShape> shape;
    btCollisionObject object;
};

struct DynamicsWorld::Body {
    // The compound is declared before `rigid`, which takes its address.
    Body(btDynamicsWorld& world, Rigidbody& owner) : world(world), owner(owner), rigid(0, nullptr, &compound) {
        const btTransform pose = ToBullet(owner.Object().Position(), owner.Object().Rotation());
        for (const Ref<Collider>& part : owner.Object().GetComponentsInChildren<Collider>()) {
            if (part->IsTrigger() || !part->IsEnabled()) continue;
            const Shape shape = part->WorldShape();
            parts.push_back(MakeBulletShape(shape));
            // Children sit relative to the body's pose: for an unrotated body at (0, 5, 0), a
            // collider centred on (0, 6, 0) goes to (0, 1, 0).
            compound.addChildShape(pose.inverseTimes(ToBullet(shape.center, shape.rotation)), parts.back().get());
            if (!collider) collider = part;
        }
        // Kept for a body without parts, as an empty compound has no extent to derive an inertia
        // from.
        btVector3 inertia = ToBullet(Vec3(owner.Mass()));
        if (collider) compound.calculateLocalInertia(owner.Mass(), inertia);
        // Built with mass 0, the body is static to Bullet until this call, so it must come before
        // `addRigidBody`, which treats static bodies differently.
        rigid.setMassProps(owner.Mass(), inertia);
        rigid.setCenterOfMassTransform(pose);
        // Velocities and forces set from outside do not wake a sleeping body, so it must not fall
        // asleep.
        rigid.setActivationState(DISABLE_DEACTIVATION);
        rigid.setUserPointer(&collider);
        world.addRigidBody(&rigid);
    }
    ~Body() { world.removeRigidBody(&rigid); }

    btDynamicsWorld& world;
    Ref<Rigidbody> owner;
    Ref<Collider> collider;
    std::vector<std::unique_ptr<btConvexShape>> parts;
    btCompoundShape compound;
    btRigidBody rigid;
};

DynamicsWorld::DynamicsWorld() : simulation(std::make_unique<Simulation>()) {
    PerRuntime<PhysicsWorld>().OnColliderChanged.Subscribe(this, &DynamicsWorld::ForgetSolid);
}

DynamicsWorld::~DynamicsWorld() = default;

// Looks the solid up by id, so the event has to come while the collider still has one. If a body
// is still near, ShowNearbySolids builds the solid afresh from the new shape.
void DynamicsWorld::ForgetSolid(Collider& collider) {
    solids.erase(collider.Id());
}

void DynamicsWorld::Step(FramePhase phase) {
    if (phase != FramePhase::Physics) return;
    Admit();
    if (bodies.empty()) return;
    for (const auto& body : bodies) Upload(*body);
    // Pull reads the velocities of both bodies from Bullet, so the whole upload has to be done
    // first.
    for (const Ref<Joint>& joint : joints) Pull(*joint);
    // With 0 substeps Bullet advances once by exactly this time, instead of saving up remainders
    // for a fixed step of its own.
    simulation->world.stepSimulation(Time::kPhysicsStep, 0);
    for (const auto& body : bodies) Download(*body);
    ReportCollisions();
}

void DynamicsWorld::Admit() {
    const auto isOn = [](const auto& component) { return component && component->IsActiveAndEnabled(); };
    // A body switched off and on again since the last step is in both lists: the old Body goes,
    // and a new one takes in the colliders as they are now.
    std::erase_if(bodies, [&](const auto& body) { return !isOn(body->owner) || newBodies.contains(body->owner); });
    std::erase_if(joints, [&](const Ref<Joint>& joint) { return !isOn(joint) || newJoints.contains(joint); });
    for (const Ref<Rigidbody>& body : newBodies) {
        if (isOn(body)) bodies.push_back(std::make_unique<Body>(simulation->world, *body));
    }
    // After the bodies, because Connect looks them up.
    for (const Ref<Joint>& joint : newJoints) {
        if (isOn(joint)) Connect(*joint);
    }
    newBodies.clear();
    newJoints.clear();
}

void DynamicsWorld::Connect(Joint& joint) {
    joints.emplace_back(joint);
    if (joint.autoConfigureConnectedAnchor) {
        const Vec3 point = joint.Object().TransformPoint(joint.anchor);
        // If the anchor is at (0, 3, 0) in the world, this stores (0, 3, 0) without a connected
        // body, and (0, 2, 0) for one at (0, 1, 0) without rotation or scale.
        joint.connectedAnchor =
            joint.connectedBody ? joint.connectedBody->Object().InverseTransformPoint(point) : point;
    }
    const Body* own = Find(joint.GetComponent<Rigidbody>().Get());
    const Body* other = Find(joint.connectedBody.Get());
    if (own && own->collider && other && other->collider) {
        own->collider->IgnoreCollision(*other->collider, !joint.enableCollision);
    }
}

DynamicsWorld::Body* DynamicsWorld::Find(const Rigidbody* owner) const {
    // Admit has erased the bodies whose owner is gone, so a null owner matches none.
    const auto found = std::ranges::find_if(bodies, [&](const auto& body) { return body->owner == owner; });
    return found == bodies.end() ? nullptr : found->get();
}

void DynamicsWorld::Upload(Body& body) {
    const Rigidbody& owner = *body.owner;
    body.rigid.setCenterOfMassTransform(ToBullet(owner.Object().Position(), owner.Object().Rotation()));
    body.rigid.setLinearVelocity(ToBullet(owner.velocity));
    body.rigid.setAngularVelocity(ToBullet(owner.angularVelocity));
    body.rigid.setDamping(owner.drag, owner.angularDrag);
    body.rigid.setGravity(ToBullet(owner.useGravity ? kGravity : kZero));
    if (body.collider) ShowNearbySolids(body);
}

void DynamicsWorld::ShowNearbySolids(const Body& body) {
    btVector3 min, max;
    // Reads the pose that Upload has just set.
    body.rigid.getAabb(min, max);
    // At a speed of 10 and a step of 0.02, say, this is 0.5 + 10 * 0.02 = 0.7.
    const float reach = kLookAround + Length(body.owner->velocity) * Time::kPhysicsStep;
    const Bounds around{FromBullet(min) - reach, FromBullet(max) + reach};
    for (const ShapeTree::Entry* entry : PerRuntime<PhysicsWorld>().Near(around)) {
        const Collider& other = *entry->collider;
        if (other.IsTrigger() || solids.contains(other.Id())) continue;
        // Parts of a simulated body, this one included, are already in Bullet as its compound; as
        // solids they would collide with their own body.
        if (Find(other.Object().GetComponentInParent<Rigidbody>().Get())) continue;
        solids.emplace(other.Id(), std::make_unique<Solid>(simulation->world, *entry));
    }
}

void DynamicsWorld::Pull(Joint& joint) {
    Body* own = Find(joint.GetComponent<Rigidbody>().Get());
    if (!own) return;
    // Empty also when the connected body is switched off: its anchor still counts, but as a point
    // that stands still and cannot be moved.
    Body* other = Find(joint.connectedBody.Get());
    const Vec3 from = joint.Object().TransformPoint(joint.anchor);
    const Vec3 to = joint.connectedBody ? joint.connectedBody->Object().TransformPoint(joint.connectedAnchor)
                                        : joint.connectedAnchor;

    const auto arm = [](const Body& body, Vec3 point) { return ToBullet(point - body.owner->Object().Position()); };
    btVector3 velocity = -own->rigid.getVelocityInLocalPoint(arm(*own, from));
    // Inverse masses add up: two bodies of mass 2 give 0.5 + 0.5 = 1, so Force gets a mass of 1;
    // against the world it gets 2.
    float inverseMass = own->rigid.getInvMass() * joint.massScale;
    if (other) {
        velocity += other->rigid.getVelocityInLocalPoint(arm(*other, to));
        inverseMass += other->rigid.getInvMass() * joint.connectedMassScale;
    }

    const btVector3 force = ToBullet(joint.Force(to - from, FromBullet(velocity), 1 / inverseMass));
    if (force.length() > joint.breakForce || arm(*own, from).cross(force).length() > joint.breakTorque) {
        // Switching it off makes the next Admit drop it. The list itself must stay as it is,
        // because Step is looping over it.
        joint.SetEnabled(false);
        Destroy(joint);
        return;
    }
    own->rigid.applyForce(force * joint.massScale, arm(*own, from));
    if (other) other->rigid.applyForce(-force * joint.connectedMassScale, arm(*other, to));
}

void DynamicsWorld::Download(Body& body) {
    Rigidbody& owner = *body.owner;
    owner.velocity = FromBullet(body.rigid.getLinearVelocity());
    owner.angularVelocity = FromBullet(body.rigid.getAngularVelocity());
    owner.Object().SetPosition(FromBullet(body.rigid.getCenterOfMassPosition()));
    owner.Object().SetRotation(FromBullet(body.rigid.getOrientation()));
}

void DynamicsWorld::ReportCollisions() {
    std::vector<std::pair<Ref<Collider>, Collision>> reports;
    const auto before = std::exchange(touching, {});
    for (int i = 0; i < simulation->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *simulation->dispatcher.getManifoldByIndexInternal(i);
        const Ref<Collider>&a = ColliderOf(manifold.getBody0()), &b = ColliderOf(manifold.getBody1());
        if (manifold.getNumContacts() == 0 || !a || !b) continue;
        // Ordered by id, so that a pair has one key whichever side Bullet names first: 7 and 3
        // give (3, 7).
        const std::pair pair(std::min(a->Id(), b->Id()), std::max(a->Id(), b->Id()));
        // Reports a pair once, when it was not touching in the previous step. A pair that parts
        // for a step and meets again is reported again.
        if (!touching.insert(pair).second || before.contains(pair)) continue;
        const Vec3 point = FromBullet(manifold.getContactPoint(0).getPositionWorldOnA());
        reports.push_back({a, {*b, point}});
        reports.push_back({b, {*a, point}});
    }
    // Told only after the loop over the manifolds, since a listener that changes a collider can
    // make ForgetSolid remove a Solid from Bullet.
    for (const auto& report : reports) {
        report.first->Object().Notify([&](Component& component) { component.OnCollisionEnter(report.second); });
    }
}

}  // namespace engine
