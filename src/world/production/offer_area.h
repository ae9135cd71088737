#pragma once

#include "foundation/prelude.h"

namespace game {

/// The rectangle of ground around `origin` in which an offer is made; its y is the world's z. The remote
/// configuration's rectangle of that name, when there is one, replaces the authored centre and size.
Rect OfferArea(Vec3 origin, std::string_view remoteName, Vec2 center, Vec2 size);

}  // namespace game
