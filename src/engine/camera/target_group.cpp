/*
 * Works out one sphere around the weighted members of a group. A first pass finds their weighted
 * middle and the greatest weight; a second draws each member's sphere in toward that middle and
 * merges it into the result with `Enclose`.
 */
#include "engine/camera/target_group.h"

namespace engine {
namespace {

TargetGroup::Sphere Enclose(TargetGroup::Sphere a, TargetGroup::Sphere b) {
    const float distance = Distance(a.center, b.center);
    // When one sphere holds the other, it is the answer. Equal centres always end in one of these
    // two returns, so the division below never meets a distance of 0.
    if (distance + b.radius <= a.radius) return a;
    if (distance + a.radius <= b.radius) return b;
    // Radii 1 and 2 with centres 5 apart give a radius of 4, and a centre (4 - 1) / 5 = 0.6 of the
    // way from `a` to `b`.
    const float radius = (a.radius + distance + b.radius) / 2;
    return {a.center + (b.center - a.center) * ((radius - a.radius) / distance), radius};
}

}  // namespace

REGISTER_TYPE(TargetGroup);

void TargetGroup::Describe(Schema<TargetGroup>& schema) {
    schema.Field("members", &TargetGroup::members);
}

void TargetGroup::Member::Describe(Schema<Member>& schema) {
    schema.Field("target", &Member::target).Required();
    schema.Field("weight", &Member::weight);
    schema.Field("radius", &Member::radius);
}

void TargetGroup::AddMember(SceneObject& target, float weight, float radius) {
    members.push_back({target, weight, radius});
}

TargetGroup::Sphere TargetGroup::BoundingSphere() const {
    // Both passes use this same test, so a total above 0 means that `all` gets filled.
    const auto counts = [](const Member& member) { return member.target && member.weight > 0; };
    Vec3 weightedSum;
    float total = 0, heaviest = 0;
    for (const Member& member : members) {
        if (!counts(member)) continue;
        weightedSum += member.target->Position() * member.weight;
        total += member.weight;
        heaviest = std::max(heaviest, member.weight);
    }
    if (total == 0) return {Object().Position()};

    const Vec3 middle = weightedSum / total;
    std::optional<Sphere> all;
    for (const Member& member : members) {
        if (!counts(member)) continue;
        const float share = member.weight / heaviest;
        // The heaviest member keeps its place and radius. One of weight 1 beside a heaviest of 2
        // is moved halfway to the middle, with half its radius.
        const Sphere own{Lerp(middle, member.target->Position(), share), member.radius * share};
        all = all ? Enclose(*all, own) : own;
    }
    return *all;
}

}  // namespace engine
