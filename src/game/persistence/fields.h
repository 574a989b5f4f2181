#pragma once

#include "game/base/fwd.h"
#include "util/value.h"

namespace tarnwick {

/// The entity's saved fields: all that it has, and `false` or an empty value for what only its prototype has.
Value write_fields(Game& game, const Entity& entity, const Entity* prototype);

/// Sets the fields that `record` names and leaves the others. Unknown names are ignored.
void read_fields(Game& game, Entity& entity, const Value& record);

}  // namespace tarnwick
