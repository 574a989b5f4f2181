#pragma once

#include "game/base/fwd.h"
#include "util/value.h"

namespace tarnwick {

class SaveWriter;

/// The entity's saved fields: all that it has, and `false` or an empty value for what only its prototype has.
Value write_fields(Game& game, const Entity& entity, const Entity* prototype);
/// The same fields, written as the content of the table that `file` is writing, without building the record.
void write_fields(Game& game, const Entity& entity, const Entity* prototype, SaveWriter& file);

/// Sets the fields that `record` names and leaves the others. Unknown names are ignored.
void read_fields(Game& game, Entity& entity, const Value& record);

}  // namespace tarnwick
