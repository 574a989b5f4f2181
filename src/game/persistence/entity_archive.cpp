/*
 * Builds an archive from an entity and an entity from an archive. Saving writes the host's part as
 * `C` and the fields as `E`, measured against the entity's prototype. Loading goes the other way:
 * it clones the prototype, lays the stored fields over the clone, restores `C` and then runs the
 * entity's sync hook. Characters go through the same path and afterwards have their AI and light
 * set up again. An unknown prototype gives null and a line in the log, while a malformed archive
 * throws.
 */
#include "game/persistence/entity_archive.h"

#include "game/ai/ai.h"
#include "game/base/entity.h"
#include "game/base/game.h"
#include "game/base/prototypes.h"
#include "game/character/equipment.h"
#include "game/character/perception.h"
#include "game/persistence/codecs.h"
#include "game/persistence/fields.h"
#include "game/treasure/generate.h"
#include "util/save_text.h"

namespace tarnwick {
namespace {

/// Hands `add` each field of `C`.
template <class Add>
void write_core(const Entity& entity, Add add) {
  // Both core_record and write_entity take their fields from here, so the built and the streamed
  // form cannot drift apart in names or order.
  add("laying", entity.lying);
  add("passable", entity.passable());
  add("loc", encode(entity.cell()));
  add("layer", static_cast<int>(entity.layer()));
  add("tag", static_cast<int>(entity.tag()));
}

Value core_record(const Entity& entity) {
  Value record = Value::table();
  write_core(entity, [&](std::string_view name, Value value) { record.set(name, std::move(value)); });
  return record;
}

Layer stored_layer(const Value& core) {
  const int layer = core["layer"].integer();
  // The range is checked before the cast, since a cast alone would accept a number that is no
  // layer.
  require(layer >= 0 && layer <= static_cast<int>(Layer::Fx), "no such layer");
  return static_cast<Layer>(layer);
}

void restore_core(Entity& entity, const Value& core, Point offset) {
  constexpr Rect plausible{-10'000, -10'000, 20'000, 20'000};
  const auto cell = decode<Point>(core["loc"]);
  // The stored cell is checked before the offset is added and before the entity is touched: 10,000
  // cells or so either way pass, and a wild number is an Error.
  require(plausible.contains(cell), "no such cell");
  entity.lying = core["laying"].truthy();
  // Without a stored value the entity stays as passable as its prototype made it.
  entity.set_passable(core["passable"].integer_or(entity.passable()));
  entity.set_cell(cell + offset);
  entity.set_layer(stored_layer(core));
  entity.set_tag(static_cast<Tag>(core["tag"].integer_or(0)));
}

/// The second human of a party is "human1", which only its race leads back to.
EntityRef prototype_of(const Game& game, std::string_view ident, std::string_view race, Layer layer) {
  if (EntityRef prototype = game.protos.find(ident, layer)) return prototype;
  // For "human1" the lookup by ident fails, the ident starts with the race "human", and the
  // creature "human" is used. Each ident starts with an empty race, so that case is ruled out
  // first.
  return !race.empty() && ident.starts_with(race) ? game.creatures.find(race) : nullptr;
}

EntityRef fresh_copy(Game& game, const Value& archive) {
  // A missing part throws, but an unknown prototype further down only answers null, so that a
  // caller can skip one entity and keep the rest.
  require(archive.has("C") && archive.has("E"), "Error, missing fundamental properties `C` and `E`");
  const std::string& ident = archive["E"]["ident"].text();
  const EntityRef prototype = prototype_of(game, ident, archive["E"]["race"].text_or(""), stored_layer(archive["C"]));
  if (!prototype) game.log.line("Warning! Prototype {} not found!", ident);
  // A clone, since the fields read next must not change the prototype that other entities are
  // copied from.
  return prototype ? prototype->clone() : nullptr;
}

void sync(Game& game, Entity& entity) {
  if (const auto& hook = entity.behaviour().sync) hook(game, entity);
}

bool is_saved(Game& game, const Entity& entity) {
  if (entity.nosave) {
    game.log.line("Skipping 'nosave' entity.");
    return false;
  }
  if (entity.ident.empty()) {
    game.log.line("Warning! Can't save an entity without an 'ident' attribute.");
    // With no prototype to compare with, the dump shows only what is set on the entity itself.
    game.log.line("With entity: {}", Dump(write_fields(game, entity, nullptr)));
    return false;
  }
  return true;
}

void warn_of_the_corner(Game& game, const Entity& character) {
  // Only a warning; the character is archived all the same.
  if (character.cell() == Point{}) {
    game.log.line("Warning! Archiving entity {} to (0, 0), may break on load!", character.name);
  }
}

}  // namespace

Value archive_entity(Game& game, const Entity& entity) {
  if (!is_saved(game, entity)) return {};
  // Given to write_fields so that a field which the prototype has and this entity has lost is
  // still written.
  const EntityRef prototype = prototype_of(game, entity.ident, entity.race, entity.layer());
  return Value::record({{"C", core_record(entity)}, {"E", write_fields(game, entity, prototype.get())}});
}

bool write_entity(Game& game, SaveWriter& file, const Value& key, const Entity& entity) {
  // Checked before the nested table is opened, so that a skipped entity leaves no empty `key` in
  // the file.
  if (!is_saved(game, entity)) return false;
  const EntityRef prototype = prototype_of(game, entity.ident, entity.race, entity.layer());
  file.nested(key, [&] {
    file.nested(
        "C", [&] { write_core(entity, [&](std::string_view name, const Value& value) { file.field(name, value); }); });
    file.nested("E", [&] { write_fields(game, entity, prototype.get(), file); });
  });
  return true;
}

Value archive_entities(Game& game, const std::vector<EntityRef>& entities) {
  return Value::list_of(entities, [&](const EntityRef& entity) { return archive_entity(game, *entity); });
}

Value archive_proto(Game&, const Entity& entity) {
  // Refuses the same entities as is_saved, but without its log lines. No race is stored, so on
  // loading the prototype must be found by the ident alone.
  if (entity.nosave || entity.ident.empty()) return {};
  return Value::record({{"C", core_record(entity)}, {"E", Value::record({{"ident", entity.ident}})}});
}

Value archive_character(Game& game, const Entity& character) {
  warn_of_the_corner(game, character);
  return archive_entity(game, character);
}

bool write_character(Game& game, SaveWriter& file, const Value& key, const Entity& character) {
  warn_of_the_corner(game, character);
  return write_entity(game, file, key, character);
}

EntityRef unarchive_entity(Game& game, const Value& archive, Point offset) {
  EntityRef entity = fresh_copy(game, archive);
  if (!entity) return nullptr;
  read_fields(game, *entity, archive["E"]);
  restore_core(*entity, archive["C"], offset);
  // Last, so that the hook sees the stored fields, cell and layer together.
  sync(game, *entity);
  return entity;
}

std::vector<EntityRef> unarchive_entities(Game& game, const Value& archives) {
  std::vector<EntityRef> entities;
  for (const Value& archive : archives.items()) {
    // An entity with an unknown prototype is dropped and the others keep their order; an Error in
    // one ends the whole list.
    if (EntityRef entity = unarchive_entity(game, archive)) entities.push_back(std::move(entity));
  }
  return entities;
}

EntityRef quick_unarchive_entity(Game& game, const Value& archive, Point offset) {
  // The stored race still counts here, as the second way to the prototype.
  EntityRef entity = fresh_copy(game, archive);
  if (!entity) return nullptr;
  restore_core(*entity, archive["C"], offset);
  sync(game, *entity);
  return entity;
}

EntityRef unarchive_equipment(Game& game, const Value& stored) {
  // An archive is keyed by `C` and `E`, so it has no text at 1, 2 and 3 and cannot be taken for a
  // code.
  const bool is_code = stored.size() == 3 && stored[1].is_text() && stored[2].is_text() && stored[3].is_text();
  if (!is_code) return unarchive_entity(game, stored);
  const auto quality = enum_named<Quality>(stored[3].text());
  // An unknown quality is an Error, unlike an unknown prototype, which gives null.
  require(quality, "no quality is called " + stored[3].text());
  return generate_equip(game, stored[1].text(), stored[2].text(), *quality);
}

EntityRef unarchive_character(Game& game, const Value& archive) {
  EntityRef character = unarchive_entity(game, archive);
  if (!character) return nullptr;
  require(character->character, "the archive is not a character's");

  if (character->ai) {
    // A copy, because build is given the creature along with the strategies that were read into
    // its own AI.
    const AiActor stored = *character->ai;
    build(game, *character, stored.current_strategy, stored.natural_strategies, stored.strategies);
    game.ai.insert_active(*character);
  }
  // Lit again as it is put on, which ends a sneak.
  if (const EntityRef light = std::exchange(character->character->light_item, nullptr))
    equip_item(game, *character, light);
  // The saved flag is taken from the archive itself, since read_fields sets nothing for
  // "light_source".
  update_light(game, *character, archive["E"]["light_source"].truthy());
  // Once more, since the AI and the light have changed after the sync in unarchive_entity.
  sync(game, *character);
  return character;
}

bool unarchive_entity_data(Game& game, Entity& entity, const Value& fields) {
  const std::string ident = fields["ident"].text_or("");
  // The race and layer are those of the living entity; only the ident comes from `fields`.
  if (!prototype_of(game, ident, entity.race, entity.layer())) {
    game.log.line("Warning! Prototype {} not found. Aborting...", ident);
    return false;
  }
  read_fields(game, *entity.clone(), fields);  // A trial, so that a bad field changes nothing.
  read_fields(game, entity, fields);
  sync(game, entity);
  // Sight keeps what it learnt of a cell until the map hears of a change there, which a creature's changed() leaves to
  // its party.
  entity.touch();
  entity.changed();
  return true;
}

}  // namespace tarnwick
