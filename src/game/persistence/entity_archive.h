#pragma once

#include <vector>

#include "game/base/fwd.h"
#include "util/geometry.h"
#include "util/value.h"

namespace tarnwick {

class SaveWriter;

// An archive is a record of `C`, what the host knows of an entity, and `E`, its fields.
// Rebuilding answers null for an ident that names no prototype; a damaged archive is an Error.

/// Nil for an entity that is `nosave` or has no ident.
Value archive_entity(Game& game, const Entity& entity);
/// Writes what archive_entity gives as the field `key` of the table that `file` is writing, without building it.
/// False when that is nothing.
bool write_entity(Game& game, SaveWriter& file, const Value& key, const Entity& entity);
Value archive_entities(Game& game, const std::vector<EntityRef>& entities);
/// No more than its ident and its place.
Value archive_proto(Game& game, const Entity& entity);
Value archive_character(Game& game, const Entity& character);
bool write_character(Game& game, SaveWriter& file, const Value& key, const Entity& character);

/// The entity is off the map, on its stored cell plus `offset`.
EntityRef unarchive_entity(Game& game, const Value& archive, Point offset = {});
std::vector<EntityRef> unarchive_entities(Game& game, const Value& archives);
/// Ignores every field but the ident.
EntityRef quick_unarchive_entity(Game& game, const Value& archive, Point offset = {});
/// From an archive, or from a generation code: a list of category, kind and quality.
EntityRef unarchive_equipment(Game& game, const Value& stored);
/// With its AI and its light, but in no party.
EntityRef unarchive_character(Game& game, const Value& archive);

/// Sets fields of an existing entity. False when their ident names no prototype. An Error leaves it as it was.
bool unarchive_entity_data(Game& game, Entity& entity, const Value& fields);

}  // namespace tarnwick
