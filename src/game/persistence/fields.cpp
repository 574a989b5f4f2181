/*
 * Holds the table of the fields that can stand in the `E` part of an archive, and the functions
 * that write and read by it. Writing walks the table in its order and hands on each field that the
 * entity or its prototype has set, either into a record or straight into a file. Reading walks the
 * record instead and finds the entry for each key by name. Items in a pack or worn go back through
 * the entity archive, which calls in here again for each of them. Bonuses and last uses have no
 * entry of their own and are known by the ending or the start of their key.
 */
#include "game/persistence/fields.h"

#include <unordered_map>

#include "game/action/action_registry.h"
#include "game/base/dialogs.h"
#include "game/character/equipment.h"
#include "game/character/npc.h"
#include "game/magic/spell.h"
#include "game/persistence/codecs.h"
#include "game/persistence/entity_archive.h"
#include "util/lists.h"
#include "util/save_text.h"

namespace tarnwick {
namespace {

// Plain function pointers, so that lambdas without captures fit and the whole table can be
// constexpr.
struct Field {
  // Must outlive the program's use of the table, as a literal does: field_named keeps views of
  // these names as its keys.
  std::string_view name;
  /// Whether the entity has anything to say here.
  bool (*is_set)(const Entity&);
  // Also called when only the prototype has the field set, so it must give a value that reads back
  // as "not set".
  Value (*write)(Game&, const Entity&);
  // Works on an entity that already holds its prototype's values, so it has to replace what is
  // there, or clear it, and not just add to it.
  void (*read)(Game&, Entity&, const Value&);
};

/// A field of Entity itself.
template <auto Member>
constexpr Field own(std::string_view name) {
  using T = std::decay_t<decltype(std::declval<Entity>().*Member)>;
  // Set means different from T{}, not from Entity's own initial value: a member that starts out as
  // something else is written even while untouched.
  return {name, [](const Entity& entity) { return entity.*Member != T{}; },
          [](Game&, const Entity& entity) { return encode(entity.*Member); },
          [](Game&, Entity& entity, const Value& value) { entity.*Member = decode<T>(value); }};
}

/// A field of one of its components.
template <auto Owner, auto Member>
constexpr Field in(std::string_view name) {
  using Holder = std::decay_t<decltype(std::declval<Entity>().*Owner)>;
  using T = std::decay_t<decltype(Holder{}.view().*Member)>;
  // Set means different from a default component. view() can be read even when the component is
  // absent, as Holder{}.view() shows, while ensure() makes the component if need be, so reading a
  // single field is enough to create its owner. A component with all such fields at their defaults
  // leaves no trace through these entries.
  return {
      name,
      [](const Entity& entity) { return entity.*Owner && (entity.*Owner).view().*Member != Holder{}.view().*Member; },
      [](Game&, const Entity& entity) { return encode((entity.*Owner).view().*Member); },
      [](Game&, Entity& entity, const Value& value) { (entity.*Owner).ensure().*Member = decode<T>(value); }};
}

/// A field of the character record, which every character holds and so writes, whatever its value.
template <auto Member>
constexpr Field held(std::string_view name) {
  Field field = in<&Entity::character, Member>(name);
  // Only the test is replaced; writing and reading stay those of in().
  field.is_set = [](const Entity& entity) { return static_cast<bool>(entity.character); };
  return field;
}

/// The same field, read with more care.
constexpr Field read_by(Field field, void (*read)(Game&, Entity&, const Value&)) {
  // is_set and write are kept, so the form in the file does not change, only what is accepted from
  // it.
  field.read = read;
  return field;
}

// clang-format off
template <auto M> constexpr Field character(std::string_view name) { return in<&Entity::character, M>(name); }
// This and the shorthands after it fix the owner, so that an entry in the table names just the
// member and its key.
template <auto M> constexpr Field ai(std::string_view name) { return in<&Entity::ai, M>(name); }
template <auto M> constexpr Field item(std::string_view name) { return in<&Entity::item, M>(name); }
template <auto M> constexpr Field book(std::string_view name) { return in<&Entity::book, M>(name); }
template <auto M> constexpr Field chart(std::string_view name) { return in<&Entity::chart, M>(name); }
template <auto M> constexpr Field container(std::string_view name) { return in<&Entity::container, M>(name); }
template <auto M> constexpr Field lock(std::string_view name) { return in<&Entity::lock, M>(name); }
template <auto M> constexpr Field lamp(std::string_view name) { return in<&Entity::lamp, M>(name); }
template <auto M> constexpr Field route(std::string_view name) { return in<&Entity::route, M>(name); }
template <auto M> constexpr Field trigger(std::string_view name) { return in<&Entity::trigger, M>(name); }
template <auto M> constexpr Field fixture(std::string_view name) { return in<&Entity::fixture, M>(name); }
template <auto M> constexpr Field talker(std::string_view name) { return in<&Entity::talker, M>(name); }
// clang-format on

constexpr std::string_view bonus_ending = "_bonus";
// Both affixes are used for writing a key and for cutting it again, so a change here makes the
// older keys unknown to read_fields.
constexpr std::string_view last_use_start = "last_use_";

// The variant's first alternative means that there is no short info.
constexpr Field short_info_field{"short_info", [](const Entity& entity) { return entity.short_info.index() != 0; },
                                 [](Game&, const Entity& entity) -> Value {
                                   if (const auto* text = std::get_if<std::string>(&entity.short_info)) return *text;
                                   if (const auto* summary = std::get_if<Summary>(&entity.short_info)) {
                                     // The second element marks the list as the name of a summary,
                                     // which plain text could not show: a text that happens to
                                     // equal a summary's name stays a text.
                                     return Value::list({encode(*summary), "short_info"});
                                   }
                                   // Reached when the prototype has a short info and this entity
                                   // has none; read back, it clears the one that the clone brought
                                   // along.
                                   return false;
                                 },
                                 [](Game&, Entity& entity, const Value& value) {
                                   // Cleared first, so that a value of any other shape, false
                                   // among them, leaves no short info behind.
                                   entity.short_info = {};
                                   if (value.is_text()) entity.short_info = value.text();
                                   // Anything but a summary's name followed by the marker ends
                                   // here, with text already stored and the rest cleared.
                                   if (!value.is_table() || !value[1].is_text() || value[2] != Value{"short_info"})
                                     return;
                                   if (const auto summary = enum_named<Summary>(value[1].text()))
                                     entity.short_info = *summary;
                                 }};

/// The run of a wall piece, or the way that stairs lead.
constexpr Field dir_field{
    "dir", [](const Entity& entity) { return entity.dir || entity.route.view().dir; },
    [](Game&, const Entity& entity) { return entity.dir ? encode(entity.dir) : encode(entity.route.view().dir); },
    [](Game&, Entity& entity, const Value& value) {
      // False, written when neither direction is set, becomes an empty word, which the lookups
      // below take like any other.
      const std::string word = value.truthy() ? value.text() : "";
      entity.dir = enum_named<Axis>(word);
      // One key serves two enums. A word for a climb makes a route if there is none; any other
      // word must not make one for a wall piece, but does reset the climb of a route that exists.
      if (entity.route || enum_named<Climb>(word)) entity.route.ensure().dir = enum_named<Climb>(word);
    }};

/// The pages of a sign, or what a book announces.
constexpr Field text_field{
    "text",
    [](const Entity& entity) { return !entity.trigger.view().text.empty() || !entity.book.view().text.empty(); },
    [](Game&, const Entity& entity) {
      // A trigger goes before a book, and the shape tells them apart later: a list of pages for a
      // trigger, a single text for a book.
      return entity.trigger ? encode(entity.trigger->text) : encode(entity.book.view().text);
    },
    [](Game&, Entity& entity, const Value& value) {
      if (value.is_table()) {
        entity.trigger.ensure().text = decode<std::vector<std::string>>(value);
      } else {
        entity.book.ensure().text = value.text();
      }
    }};

/// Only a flag: lamps and characters make their light anew. A character says false too.
constexpr Field light_source_field{
    "light_source",
    [](const Entity& entity) { return entity.light_source != nullptr || static_cast<bool>(entity.character); },
    [](Game&, const Entity& entity) { return Value{entity.light_source != nullptr}; },
    [](Game&, Entity&, const Value&) {}};

/// What a save forgets is written as an empty table, and read as nothing.
constexpr Field temp_field{"temp", [](const Entity& entity) { return static_cast<bool>(entity.character); },
                           [](Game&, const Entity&) { return Value::table(); }, [](Game&, Entity&, const Value&) {}};

/// Every skill, with its ranks, 0 among them.
constexpr Field skills_field{"skills", [](const Entity& entity) { return static_cast<bool>(entity.character); },
                             [](Game&, const Entity& entity) {
                               Value ranks = Value::table();
                               for (const Skill skill : every<Skill>()) {
                                 // Set directly and not through the codec of EnumArray, which
                                 // would leave out the zeros. Reading can use that codec, since it
                                 // takes a missing skill as 0.
                                 ranks.set(name_of(skill), entity.character->skills[skill]);
                               }
                               return ranks;
                             },
                             [](Game&, Entity& entity, const Value& value) {
                               entity.character.ensure().skills = decode<EnumArray<Skill, int>>(value);
                             }};

/// A character's pack always has its size.
constexpr Field space_field{"space",
                            [](const Entity& entity) {
                              // Any other container says its space only when it differs from that
                              // of a default Inventory.
                              return entity.container &&
                                     (entity.character || entity.container->space != Inventory{}.space);
                            },
                            [](Game&, const Entity& entity) { return encode(entity.container->space); },
                            [](Game&, Entity& entity, const Value& value) {
                              entity.container.ensure().space = decode<decltype(Inventory::space)>(value);
                            }};

// Set for each container, even an empty one. An empty list thus replaces what the prototype's
// clone came with, and also brings back the container itself.
constexpr Field inventory_field{
    "inventory", [](const Entity& entity) { return static_cast<bool>(entity.container); },
    [](Game& game, const Entity& entity) { return archive_entities(game, entity.container.view().inventory); },
    [](Game& game, Entity& entity, const Value& value) {
      // Items whose prototype is unknown are missing from this list, so it may be shorter than the
      // stored one.
      entity.container.ensure().inventory = unarchive_entities(game, value);
      // The holder is not part of an item's fields, so the link back is made here, after the list
      // is in place. ensure() gives even a thing without an item component a place to keep it.
      for (const EntityRef& held : entity.container->inventory) held->item.ensure().holder = entity.ref();
    }};

/// Each item is put on again by its own rules: an off-hand weapon goes back to the left hand.
constexpr Field equip_field{"equip", [](const Entity& entity) { return static_cast<bool>(entity.character); },
                            [](Game& game, const Entity& entity) {
                              Value worn = Value::table();
                              for (const Slot slot : every<Slot>()) {
                                // An empty slot has no key. The name of the slot is for whoever
                                // reads the file; loading does not use it.
                                if (const EntityRef& each = entity.character->equip[slot])
                                  worn.set(name_of(slot), archive_entity(game, *each));
                              }
                              return worn;
                            },
                            [](Game& game, Entity& entity, const Value& value) {
                              // Takes off what came with the prototype's clone before the stored
                              // items are put on, so that the two sets do not mix.
                              entity.character->equip = {};
                              for (const auto& [slot, stored] : value.fields()) {
                                // The stored value may be a full archive or a generation code. An
                                // item with an unknown prototype is passed over and the rest are
                                // still put on.
                                if (const EntityRef item = unarchive_equipment(game, stored))
                                  equip_item(game, entity, item);
                              }
                            }};

/// Only kept here: the character is rebuilt before it lights it again.
constexpr Field light_item_field{
    "light_item", [](const Entity& entity) { return entity.character.view().light_item != nullptr; },
    [](Game& game, const Entity& entity) {
      // False stands for a light that the prototype has and this character has not.
      return entity.character->light_item ? archive_entity(game, *entity.character->light_item) : false;
    },
    [](Game& game, Entity& entity, const Value& value) {
      // Goes straight into the member, with none of the rules of equip_item; unarchive_character
      // takes it out again and equips it once the AI is built.
      entity.character->light_item = value.truthy() ? unarchive_entity(game, value) : nullptr;
    }};

/// Of a character, or granted by an item.
constexpr Field immune_field{
    "immune", [](const Entity& entity) { return !entity.character.view().immune.empty() || entity.item.view().immune; },
    [](Game&, const Entity& entity) {
      // A character gives a plain set, even if empty; an item gives an optional one, where false
      // means that it says nothing about immunity.
      return entity.character ? encode(entity.character->immune) : encode(entity.item.view().immune);
    },
    [](Game&, Entity& entity, const Value& value) {
      // Chosen by what the entity already is, as the value alone does not tell: both kinds are
      // written as a table of effects.
      if (entity.character) {
        entity.character->immune = decode<std::set<Effect>>(value);
      } else {
        entity.item.ensure().immune = decode<std::optional<std::set<Effect>>>(value);
      }
    }};

constexpr Field ac_field{
    "ac", [](const Entity& entity) { return static_cast<bool>(entity.character); },
    [](Game&, const Entity& entity) {
      // Only the base is saved, in a record of its own: an ac_base of 10 becomes {base = 10}.
      return Value::record({{"base", entity.character->ac_base}});
    },
    [](Game&, Entity& entity, const Value& value) { entity.character->ac_base = value["base"].integer(); }};

Value write_awareness(Game& game, const Entity& entity) {
  Value table = Value::table();
  for (const Acquaintance& known : entity.ai.view().awareness) {
    const EntityRef creature = known.creature.lock();
    // The reference is weak; a creature that is gone has nothing to be found by later and is left
    // out.
    if (!creature) continue;
    if (!creature->party()) game.log.line("WARNING: Archiving awareness; {} has no party!", creature->name);
    // A creature is stored by its party and its index there, as a pointer means nothing in a file.
    // One that gets no such ident is skipped.
    const auto ident = archive_creature_ident(*creature);
    if (!ident) continue;
    const Value attitude = Value::record({{"affinity", known.affinity}, {"spot_time", known.spot_time}});
    // "enemy1" and member 11 would share a key with "enemy11" and member 1.
    std::string key = ident->party_ident + std::to_string(ident->index);
    while (table.has(key)) key += '_';
    // Both parts of the ident stand in the value too, so a key with '_' added loses nothing. In
    // the case above both keys would be "enemy111", and the second becomes "enemy111_".
    table.set(key,
              Value::record({{"party_ident", ident->party_ident}, {"index", ident->index}, {"awareness", attitude}}));
  }
  return table;
}

void read_awareness(Game&, Entity& entity, const Value& table) {
  // The keys are ignored; party and index come from each value. They are kept as stored, apart
  // from the live `awareness`, and no creature is looked up here.
  entity.ai.ensure().stored_awareness = transformed_array(table.fields(), [](const Value::Field& field) {
    const Value& attitude = field.value["awareness"];
    return StoredAcquaintance{field.value["party_ident"].text(), field.value["index"].integer(),
                              attitude["affinity"].number(), attitude["spot_time"].integer_or(0)};
  });
}

constexpr Field awareness_field{"awareness", [](const Entity& entity) { return static_cast<bool>(entity.ai); },
                                write_awareness, read_awareness};

/// A conversation is found again by its ident; one that cannot be is dropped, and the entity with it is kept.
void read_dialog(Game& game, Entity& entity, const Value& value) {
  Talker& talker = entity.talker.ensure();
  // Cleared first, so that a conversation which cannot be found does not leave the prototype's in
  // its place.
  talker.dialog.clear();
  talker.flavour_text.clear();
  // Indexing is kept to tables; any other value, such as the false written for no dialog, becomes
  // nil and ends in the log line below.
  const Value ident = value.is_table() ? value["ident"] : Value{};
  if (!ident.is_text()) return game.log.line("Unable to unarchive unidentified dialog.");
  // "flavour" is not looked up among the dialogs: its words are in the save itself, and missing
  // words read as empty.
  if (ident.text() == "flavour") {
    talker.dialog = ident.text();
    talker.flavour_text = value["text"].is_text() ? value["text"].text() : "";
  } else if (GetDialog(game, ident.text())) {
    talker.dialog = ident.text();
  }
}

constexpr Field dialog_field{
    "dialog", [](const Entity& entity) { return !entity.talker.view().dialog.empty(); },
    [](Game&, const Entity& entity) -> Value {
      const Talker& fields = entity.talker.view();
      if (fields.dialog.empty()) return false;
      // The text is given only for "flavour"; for any other dialog it is nil, since the ident is
      // enough to find the conversation.
      return Value::record(
          {{"ident", fields.dialog}, {"text", fields.dialog == "flavour" ? fields.flavour_text : Value{}}});
    },
    read_dialog};

bool is_known_spell(Game& game, const std::string& ident) {
  // Logs each unknown ident, so whoever drops a spell because of this need not report it.
  if (!game.spells.find(ident)) game.log.line("Warning! Spell {} not found!", ident);
  return game.spells.find(ident) != nullptr;
}

template <Counts Character::*Book>
void read_spells(Game& game, Entity& entity, const Value& value) {
  // The decoded book replaces the old one whole, and `spells` then refers to the member itself, so
  // the erase below works on the character. Unlike the reader of in(), this does not create the
  // character: the entity must already be one.
  Counts& spells = *entity.character.*Book = decode<Counts>(value);
  // Only the unknown spells go; the others keep their counts.
  std::erase_if(spells, [&](const auto& entry) { return !is_known_spell(game, entry.first); });
}

void read_spell(Game& game, Entity& entity, const Value& value) {
  // An unknown spell changes nothing, so the item keeps the one that its prototype gave it.
  if (is_known_spell(game, value.text())) entity.item.ensure().spell = value.text();
}

void read_granted_powers(Game& game, Entity& entity, const Value& value) {
  // Unknown actions are logged and left out one by one, so a single stale name does not cost the
  // item its other powers.
  entity.item.ensure().granted_powers = filtered(decode<std::vector<std::string>>(value), [&](const std::string& key) {
    if (!game.actions.contains(key)) game.log.line("Unable to unarchive action '{}'.", key);
    return game.actions.contains(key);
  });
}

// The order here is the order of writing, and read_fields follows the order of the record. So
// "equip" stands after the stats, skills and "no_equip", which lets equip_item meet them already
// read. Each name may stand only once: both entries of a pair would be written, but field_named
// would find just the later one. A renamed key is silently passed over in older saves.
constexpr Field fields[] = {
    own<&Entity::ident>("ident"),
    own<&Entity::name>("name"),
    own<&Entity::race>("race"),
    own<&Entity::material>("material"),
    own<&Entity::state>("state"),
    own<&Entity::opacity>("opacity"),
    own<&Entity::cover>("cover"),
    own<&Entity::step_cost>("step_cost"),
    own<&Entity::spot_dc>("spot_dc"),
    own<&Entity::charges>("charges"),
    own<&Entity::show_info>("show_info"),
    own<&Entity::force_label>("force_label"),
    own<&Entity::stuck>("stuck"),
    own<&Entity::walkover>("walkover"),
    own<&Entity::is_plant>("is_plant"),
    short_info_field,
    dir_field,
    text_field,
    light_source_field,
    temp_field,

    held<&Character::partial>("partial"),
    held<&Character::movement>("movement"),
    held<&Character::free>("free"),
    held<&Character::fivefoot>("fivefoot"),
    character<&Character::wait>("wait"),
    held<&Character::prone>("prone"),
    held<&Character::hp>("hp"),
    held<&Character::base_dr>("base_dr"),
    held<&Character::base_er>("base_er"),
    character<&Character::base_fr>("base_fr"),
    held<&Character::base_attack>("base_attack"),
    held<&Character::base_power>("base_power"),
    held<&Character::stats>("stats"),
    held<&Character::init_base>("init_base"),
    held<&Character::init_current>("init_current"),
    held<&Character::speed_base>("speed_base"),
    character<&Character::speed_penalty>("speed_penalty"),
    skills_field,
    character<&Character::rage>("rage"),
    character<&Character::stoic>("stoic"),
    character<&Character::natural_damage>("natural_damage"),
    held<&Character::spellrank>("spellrank"),
    character<&Character::no_spells>("no_spells"),
    held<&Character::no_equip>("no_equip"),
    character<&Character::cursed_ac>("cursed_ac"),
    character<&Character::cursed_speed>("cursed_speed"),
    character<&Character::cursed_attack>("cursed_attack"),
    character<&Character::heavy_lifter>("heavy_lifter"),
    character<&Character::teleporter>("teleporter"),
    character<&Character::no_fruit>("no_fruit"),
    character<&Character::no_hands>("no_hands"),
    character<&Character::no_sneak>("no_sneak"),
    character<&Character::mute>("mute"),
    character<&Character::watching_property>("watching_property"),
    character<&Character::attention>("attention"),
    character<&Character::is_sneaking>("is_sneaking"),
    character<&Character::natural_sprite>("natural_sprite"),
    character<&Character::sneaking_sprite>("sneaking_sprite"),
    character<&Character::show_equip>("show_equip"),
    character<&Character::noticed>("noticed"),
    character<&Character::wait_here>("wait_here"),
    character<&Character::deadent>("deadent"),
    character<&Character::death_text>("death_text"),
    character<&Character::reincarnated>("reincarnated"),
    character<&Character::record>("record"),
    character<&Character::unique_id>("unique_id"),
    read_by(held<&Character::spellbook>("spellbook"), read_spells<&Character::spellbook>),
    read_by(held<&Character::queued_spells>("queued_spells"), read_spells<&Character::queued_spells>),
    immune_field,
    ac_field,
    equip_field,
    light_item_field,

    ai<&AiActor::current_strategy>("current_strategy"),
    ai<&AiActor::strategies>("strategies"),
    ai<&AiActor::natural_strategies>("natural_strategies"),
    ai<&AiActor::relay_initial>("relay_initial"),
    ai<&AiActor::relay_secondary>("relay_secondary"),
    ai<&AiActor::mindless>("mindless"),
    ai<&AiActor::vision_range>("vision_range"),
    ai<&AiActor::relay_range>("relay_range"),
    ai<&AiActor::anchor>("anchor"),
    ai<&AiActor::anchor_length>("anchor_length"),
    awareness_field,

    item<&Item::slot>("slot"),
    item<&Item::category>("category"),
    item<&Item::proficiency>("proficiency"),
    item<&Item::offhand>("offhand"),
    item<&Item::cursed>("cursed"),
    item<&Item::stack>("stack"),
    item<&Item::level>("level"),
    item<&Item::bonus>("bonus"),
    item<&Item::damage>("damage"),
    item<&Item::damage_type>("damage_type"),
    item<&Item::critical>("critical"),
    item<&Item::range>("range"),
    item<&Item::mods>("mods"),
    item<&Item::power>("power"),
    item<&Item::powers>("powers"),
    item<&Item::power_level>("power_level"),
    item<&Item::freq>("freq"),
    item<&Item::intensity>("intensity"),
    item<&Item::flavor>("flavor"),
    item<&Item::fruit>("fruit"),
    item<&Item::berry>("berry"),
    item<&Item::restorehp>("restorehp"),
    item<&Item::type>("type"),
    item<&Item::color>("color"),
    item<&Item::combine_result>("combine_result"),
    read_by(item<&Item::spell>("spell"), read_spell),
    read_by(item<&Item::granted_powers>("granted_powers"), read_granted_powers),

    book<&Book::language>("language"),
    book<&Book::animation>("animation"),
    book<&Book::one_char>("one_char"),
    book<&Book::summoned>("summoned"),
    book<&Book::speech>("speech"),

    chart<&Chart::markers>("markers"),
    chart<&Chart::region>("region"),
    chart<&Chart::gateways>("gateways"),
    chart<&Chart::region_color>("region_color"),
    chart<&Chart::message>("message"),
    chart<&Chart::read>("read"),

    space_field,
    container<&Inventory::stay_open>("stay_open"),
    container<&Inventory::hide_empty>("hide_empty"),
    container<&Inventory::show_inventory>("show_inventory"),
    container<&Inventory::explored>("explored"),
    container<&Inventory::display_container>("display_container"),
    container<&Inventory::opensound>("opensound"),
    container<&Inventory::closesound>("closesound"),
    container<&Inventory::area_range>("area_range"),
    inventory_field,

    lock<&Lock::keycode>("keycode"),
    lock<&Lock::pickdc>("pickdc"),
    lock<&Lock::keytype>("keytype"),

    lamp<&Lamp::light_state>("light_state"),
    lamp<&Lamp::light_intensity>("light_intensity"),
    lamp<&Lamp::light_offset>("light_offset"),
    lamp<&Lamp::blocking>("blocking"),

    route<&Route::location>("location"),
    route<&Route::minimap_zone>("minimap_zone"),
    route<&Route::down_messages>("down_messages"),
    route<&Route::up_messages>("up_messages"),
    route<&Route::party>("party"),
    route<&Route::activated>("activated"),
    route<&Route::warp_location>("warp_location"),
    route<&Route::my_minimap_zone>("my_minimap_zone"),

    trigger<&Trigger::adjacent>("adjacent"),
    trigger<&Trigger::once>("once"),
    trigger<&Trigger::stop>("stop"),
    trigger<&Trigger::talker>("talker"),
    trigger<&Trigger::script>("script"),
    trigger<&Trigger::num>("num"),
    trigger<&Trigger::protos>("protos"),
    trigger<&Trigger::dc>("dc"),

    fixture<&Fixture::item_proto>("item_proto"),
    fixture<&Fixture::item>("item"),
    fixture<&Fixture::owner>("owner"),
    fixture<&Fixture::marked>("marked"),
    fixture<&Fixture::step_sound>("step_sound"),
    fixture<&Fixture::small>("small"),
    fixture<&Fixture::burns>("burns"),
    fixture<&Fixture::secret_door>("secret_door"),

    talker<&Talker::said>("said"),
    talker<&Talker::supress_menu>("supress_menu"),
    dialog_field,
};

const Field* field_named(std::string_view name) {
  // Built on the first call and then shared. The pointers and views stay good because `fields` is
  // a constant that lives as long as the program.
  static const auto by_name = [] {
    std::unordered_map<std::string_view, const Field*> index;
    for (const Field& field : fields) index[field.name] = &field;
    return index;
  }();
  const auto found = by_name.find(name);
  // Null is an ordinary answer: read_fields then tries the key as a bonus or a last use.
  return found == by_name.end() ? nullptr : found->second;
}

/// Hands `add` the name and value of every field above that the entity or its prototype has, in their order.
template <class Add>
void write_each_field(Game& game, const Entity& entity, const Entity* prototype, Add add) {
  for (const Field& field : fields) {
    // The prototype counts because loading starts from its clone. Say it has a short info and the
    // entity has none: is_set is false for the entity, but false is written all the same, or the
    // clone's text would be back after loading. Without a prototype only the entity's own set
    // fields are given.
    if (field.is_set(entity) || (prototype && field.is_set(*prototype))) add(field.name, field.write(game, entity));
  }
}

// Lets the streaming write_fields skip its extra table for an entity with neither kind, and must
// name the same two sources as write_named_fields.
bool has_named_fields(const Entity& entity) {
  return !entity.character.view().bonuses.empty() || !entity.last_use.empty();
}

/// The fields named after a character's bonuses and the powers that it has used. No field above has a name like theirs.
template <class Add>
void write_named_fields(const Entity& entity, Add add) {
  // An attribute "attack" with a bonus of 2 gives attack_bonus = 2.
  for (const auto& [attribute, bonus] : entity.character.view().bonuses)
    add(attribute + std::string{bonus_ending}, bonus);
  // A power "rage" last used in round 7 gives last_use_rage = 7.
  for (const auto& [power, round] : entity.last_use) add(std::string{last_use_start} + power, round);
}

}  // namespace

Value write_fields(Game& game, const Entity& entity, const Entity* prototype) {
  Value record = Value::table();
  // Setting a name again replaces its value, so the record needs no care for names that are given
  // twice.
  const auto add = [&](std::string_view name, Value value) { record.set(name, std::move(value)); };
  write_each_field(game, entity, prototype, add);
  write_named_fields(entity, add);
  return record;
}

void write_fields(Game& game, const Entity& entity, const Entity* prototype, SaveWriter& file) {
  // Each value goes to the file as soon as it is made, so the full record of a large entity is not
  // held in memory. What is written can't be taken back, which is sound here because the names in
  // the table differ.
  write_each_field(game, entity, prototype,
                   [&](std::string_view name, const Value& value) { file.field(name, value); });
  if (!has_named_fields(entity)) return;
  // Two of them may take one name, and the record then keeps the last value in the place of the first.
  Value named = Value::table();
  // For example, a bonus to "last_use_x" and a use of the power "x_bonus" both give
  // "last_use_x_bonus". Gathered in a table first, they come out as one field, the same as in the
  // record form.
  write_named_fields(entity, [&](std::string_view name, Value value) { named.set(name, std::move(value)); });
  for (const auto& [name, value] : named.fields()) file.field(name, value);
}

void read_fields(Game& game, Entity& entity, const Value& record) {
  // Fields that the record does not name are left alone, which is how the prototype's values stay
  // in force.
  for (const auto& [key, value] : record.fields()) {
    const std::string& name = key.text();
    // The table comes first, so a field listed there is found even if its name should end or start
    // like the keys below.
    if (const Field* field = field_named(name)) {
      field->read(game, entity, value);
    } else if (name.ends_with(bonus_ending) && entity.character) {
      // Cuts the 6 characters of the ending: "attack_bonus" has 12 and leaves "attack". Bonuses
      // not named in the record stay as they are.
      entity.character->bonuses[name.substr(0, name.size() - bonus_ending.size())] = value.integer();
    } else if (name.starts_with(last_use_start)) {
      // Drops the 9 characters of the start, so "last_use_rage" sets the entry "rage".
      entity.last_use[name.substr(last_use_start.size())] = value.integer();
    }
  }
}

}  // namespace tarnwick
