/*
 * Keeps parties by key, and names a character by its party and place so that a save can find it
 * again. Unlisted parties stand in a list of their own, which get does not search.
 */
#include "game/character/npc.h"

#include "game/base/game.h"
#include "game/character/party.h"
#include "util/lists.h"

namespace tarnwick {

PartyRef NPC::new_party() {
  for (int number = 1;; ++number) {
    // With enemy1 and enemy3 taken the new party becomes enemy2, so a key freed by remove is used
    // again.
    const std::string key = fmt::format("enemy{}", number);
    if (!parties.contains(key)) return new_party(key);
  }
}

PartyRef NPC::new_party(const std::string& key) { return parties[key] = std::make_shared<Party>(game_, key); }

PartyRef NPC::new_unlisted_party() {
  return unlisted.emplace_back(std::make_shared<Party>(game_, fmt::format("unlisted{}", unlisted.size() + 1)));
}

PartyRef NPC::get(std::string_view key) const {
  const auto found = parties.find(key);
  return found == parties.end() ? nullptr : found->second;
}

void NPC::set(const std::string& key, PartyRef party) {
  if (party) {
    parties[key] = std::move(party);
  } else {
    parties.erase(key);
  }
}

void NPC::remove(const Party& party) {
  // Goes by identity, not by ident, so the party leaves every key it stands under.
  std::erase_if(parties, [&](const auto& entry) { return entry.second.get() == &party; });
}

PartyRef party_named(const Game& game, std::string_view ident) {
  return ident == main_party_ident ? game.main_party.ref() : game.npc.get(ident);
}

std::optional<CreatureIdent> archive_creature_ident(const Entity& character) {
  const Party* party = character.party();
  if (!party) return std::nullopt;
  const auto place =
      array_index_of(party->members, [&](const EntityRef& member) { return member.get() == &character; });
  if (!place) return std::nullopt;
  return CreatureIdent{party->ident, *place + 1};
}

EntityRef unarchive_creature_ident(const Game& game, const CreatureIdent& ident) {
  const PartyRef party = party_named(game, ident.party_ident);
  if (!party) return nullptr;
  // A party that has no file yet stands in its places as it is.
  if (party->members_as_saved.empty()) {
    if (ident.index < 1 || ident.index > party->size()) return nullptr;
    return *(party->members.begin() + (ident.index - 1));
  }
  // Places count as they were at the save. If A, B and C were saved and B has left since, 3 still
  // finds C, while 2 gives null, as does a member that no longer exists.
  if (ident.index < 1 || ident.index > std::ssize(party->members_as_saved)) return nullptr;
  const EntityRef member = (party->members_as_saved.begin() + (ident.index - 1))->lock();
  return member && party->is_member(*member) ? member : nullptr;
}

}  // namespace tarnwick
