/*
 * Turns an offer's centre and size into two opposite corners on the ground.
 */
#include "world/production/offer_area.h"

#include "foundation/game.h"
#include "foundation/remote/ab_controller.h"

namespace game {

Rect OfferArea(Vec3 origin, std::string_view remoteName, Vec2 center, Vec2 size) {
    if (const TriggersOffsetInfo* remote = Game::AbController().RemoteData().GetTriggerInfo(remoteName)) {
        center = {remote->CenterX, remote->CenterZ};
        size = {remote->SizeX, remote->SizeZ};
    }
    // Origin x 10, centre 1 and size 4 give 9 to 13.
    const Vec2 corner = Vec2(origin.x, origin.z) + center - size * 0.5f;
    return {corner, corner + size};
}

}  // namespace game
