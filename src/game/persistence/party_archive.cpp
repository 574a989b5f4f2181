/*
 * Turns parties into the text of their save files and back. Reading takes two passes, because a
 * party's attitudes and its members' memories name others that may not be loaded yet:
 * unarchive_party builds the party and its members and hands the stored attitudes on, and
 * build_party_awareness later resolves the names. A save replaces what was there, so damage is
 * raised as an error, while names that no longer lead anywhere are dropped.
 */
#include "game/persistence/party_archive.h"

#include <fmt/format.h>

#include "game/ai/ai.h"
#include "game/base/game.h"
#include "game/character/npc.h"
#include "game/character/party.h"
#include "game/persistence/codecs.h"
#include "game/persistence/entity_archive.h"
#include "host/map/map.h"
#include "util/lists.h"
#include "util/save_text.h"

namespace tarnwick {
namespace {

// An empty optional becomes an empty Value, the counterpart of the optional decodes in
// unarchive_party.
template <class T>
Value encode_if(const std::optional<T>& value) {
  return value ? encode(*value) : Value{};
}

/// The party's archive, written as the content of the table that `file` is writing without being built first.
void write_party(Game& game, SaveWriter& file, const Party& party) {
  int count = 0;
  for (const EntityRef& member : party.members) {
    // The number goes up only after a member was written, so the list has no gap: if the second of
    // three fails, the third is written as 2.
    if (write_character(game, file, count + 1, *member)) {
      ++count;
    } else {
      game.log.line("Error saving party member '{}'.", member->name);
    }
  }

  Value awareness = Value::table();
  for (const auto& [towards, affinity] : party.awareness) {
    // The link to the other party does not keep it alive; an attitude towards one that is gone is
    // not written.
    if (const PartyRef other = towards.lock()) awareness.set(other->ident, affinity);
  }
  file.field("awareness", awareness);
  file.field("morale", party.morale);
  file.field("mode", encode_if(party.mode));
  file.field("original_size", party.original_size);
  file.field("faction", encode_if(party.faction));
  file.field("last_warp_stone", encode_if(party.last_warp_stone));
  // These two are written only when set. The reader takes a missing field as false and 0, so
  // nothing is lost.
  if (party.permadeath) file.field("permadeath", true);
  if (party.summoned_party_count > 0) file.field("summoned_party_count", party.summoned_party_count);
}

/// A member whose prototype is gone is left out. A damaged one is an Error, since leaving it out would lose it and
/// all it carries at the next save.
EntityRef rebuild_member(Game& game, const Value& archive) {
  // Stands in the error message when the archive is too damaged to give even its ident.
  std::string ident = "?";
  try {
    ident = archive["E"]["ident"].text();
    // Checked before the member is built, so a place off the map ends as an Error that names the
    // member.
    require(game.map.contains(decode<Point>(archive["C"]["loc"])), "it stands outside the world");
    if (EntityRef member = unarchive_character(game, archive)) return member;
  } catch (const Error& error) {
    fail(fmt::format("Unable to load party member with ident '{}': {}", ident, error.what()));
  }
  game.log.line("Unable to load party member with ident '{}'.", ident);
  return nullptr;
}

void recall_acquaintances(Game& game, AiActor& mind) {
  // The exchange empties the stored list, so a second call does not add the same acquaintances
  // again.
  for (const StoredAcquaintance& stored : std::exchange(mind.stored_awareness, {})) {
    if (const EntityRef creature = unarchive_creature_ident(game, {stored.party_ident, stored.index})) {
      mind.awareness.push_back({creature, stored.affinity, stored.spot_time});
    } else {
      game.log.line("Forgetting party {}{}", stored.party_ident, stored.index);
    }
  }
}

}  // namespace

std::string main_party_file_text(Game& game) {
  SaveWriter file;
  file.write("local main_party");
  file.stream("main_party", [&] { write_party(game, file, game.main_party); });
  file.write("");
  file.write("return main_party");
  return file.text();
}

std::string creature_party_file_text(Game& game, const Party& party) {
  SaveWriter file;
  file.write("local npcs={}");
  file.stream("npcs." + party.ident, [&] { write_party(game, file, party); });
  file.write("return npcs");
  return file.text();
}

bool is_party_key(std::string_view key) {
  // The character is taken as unsigned because std::isalnum is undefined for negative values,
  // which a plain char may hold. An empty name is no key.
  return !key.empty() && all_of(key, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

RestoredParty unarchive_party(Game& game, const Value& archive, std::string ident) {
  const Value& awareness = archive["awareness"];
  const auto is_sound = [](const Value::Field& field) { return field.key.is_text() && field.value.is_number(); };
  // Checked before anything is built, since build_party_awareness later takes each key as text and
  // each value as a number without asking again.
  if (!all_of(awareness.fields(), is_sound)) fail("ERROR: Corrupt party info package: " + Dump(archive, {.max = 2}));

  const auto party = std::make_shared<Party>(game, std::move(ident));
  party->permadeath = archive["permadeath"].truthy();
  party->faction = decode<std::optional<Faction>>(archive["faction"]);
  party->last_warp_stone = decode<std::optional<Point>>(archive["last_warp_stone"]);
  party->morale = archive["morale"].number_or(1);
  party->mode = decode<std::optional<Mode>>(archive["mode"]);
  party->original_size = decode<std::optional<int>>(archive["original_size"]);
  party->summoned_party_count = archive["summoned_party_count"].integer_or(0);
  for (const Value& stored : archive.items()) {
    if (const EntityRef member = rebuild_member(game, stored)) party->insert_member(member);
  }
  return {party, awareness};
}

void build_party_awareness(Game& game, const RestoredParty& restored) {
  Party& party = *restored.party;
  party.awareness.clear();
  // A name that party_named does not find is passed over, and the attitude is forgotten.
  for (const auto& [ident, affinity] : restored.awareness.fields()) {
    if (const PartyRef other = party_named(game, ident.text())) party.awareness.push_back({other, affinity.number()});
  }
  for (const EntityRef& member : party.members) {
    if (member->ai) recall_acquaintances(game, *member->ai);
  }
  // The party now matches its file, so a save that is not forced skips it until something marks it
  // again.
  party.touched = Touched::No;
}

}  // namespace tarnwick
