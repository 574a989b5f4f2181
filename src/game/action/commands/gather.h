/*
 * Lets other code build a gather directly and choose whether wait orders are lifted.
 */
#pragma once

#include "game/base/fwd.h"

namespace tarnwick {

ActionRef make_gather(Game& game, bool force);

}  // namespace tarnwick
