/*
 * At start, looks up a rectangle by name in the remote data and applies its X and Z centre and
 * size to a box collider, whose own Y values stay.
 */
#include "world/triggers/remote_offseted_trigger.h"

#include "engine/physics/collider.h"
#include "foundation/game.h"
#include "foundation/remote/ab_controller.h"

namespace game {

REGISTER_TYPE(RemoteOffsetedTrigger);

void RemoteOffsetedTrigger::Describe(Schema<RemoteOffsetedTrigger>& schema) {
    schema.Field("triggerName", &RemoteOffsetedTrigger::triggerName);
    schema.Field("selfCollider", &RemoteOffsetedTrigger::selfCollider);
}

void RemoteOffsetedTrigger::OnStart() {
    // Without a collider, a name or a matching entry, the box keeps its shape.
    if (!selfCollider || triggerName.empty()) return;
    const TriggersOffsetInfo* info = Game::AbController().RemoteData().GetTriggerInfo(triggerName);
    if (!info) return;
    selfCollider->SetCenter({info->CenterX, selfCollider->Center().y, info->CenterZ});
    selfCollider->SetSize({info->SizeX, selfCollider->Size().y, info->SizeZ});
}

}  // namespace game
