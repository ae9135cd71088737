#pragma once

#include <map>
#include <memory>
#include <set>

#include "engine/core/system.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"

namespace engine {

/// Simulates the rigid bodies and their joints. It comes to life with the first of them, and is shown only the solids
/// that a body comes near.
class DynamicsWorld : public System {
public:
    DynamicsWorld();
    ~DynamicsWorld() override;

    // Each takes part from the next step on, for as long as it is switched on.
    void Add(Rigidbody& body) { newBodies.insert(body); }
    void Add(Joint& joint) { newJoints.insert(joint); }

private:
    struct Simulation;
    struct Solid;
    struct Body;

    void Step(FramePhase phase) override;
    void ForgetSolid(Collider& collider);
    void Admit();
    void Connect(Joint& joint);
    Body* Find(const Rigidbody* owner) const;
    void Upload(Body& body);
    void ShowNearbySolids(const Body& body);
    void Pull(Joint& joint);
    void Download(Body& body);
    void ReportCollisions();

    std::unique_ptr<Simulation> simulation;
    std::vector<std::unique_ptr<Body>> bodies;
    std::map<uint64_t, std::unique_ptr<Solid>> solids;
    OrderedSet<Ref<Rigidbody>> newBodies;
    OrderedSet<Ref<Joint>> newJoints;
    std::vector<Ref<Joint>> joints;
    std::set<std::pair<uint64_t, uint64_t>> touching;
};

}  // namespace engine
