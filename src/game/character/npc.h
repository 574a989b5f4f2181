#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/fwd.h"

namespace tarnwick {

/// Every party but the player's, each under its `ident`.
class NPC {
 public:
  explicit NPC(Game& game) : game_{game} {}

  std::map<std::string, PartyRef, std::less<>> parties;
  /// Those that a trap or a tome called up. No save knows of them.
  std::vector<PartyRef> unlisted;

  /// Under the first free key of "enemy1", "enemy2", ...
  PartyRef new_party();
  /// Replaces a party under that key.
  PartyRef new_party(const std::string& key);
  PartyRef new_unlisted_party();
  PartyRef get(std::string_view key) const;
  /// Null removes the entry.
  void set(const std::string& key, PartyRef party);
  void remove(const Party& party);

 private:
  Game& game_;
};

/// The main party or a creature party, or null.
PartyRef party_named(const Game& game, std::string_view ident);

/// How a save names a character: by its party and its place there, counted from 1.
struct CreatureIdent {
  std::string party_ident;
  int index = 0;

  friend bool operator==(const CreatureIdent&, const CreatureIdent&) = default;
};

std::optional<CreatureIdent> archive_creature_ident(const Entity& character);
EntityRef unarchive_creature_ident(const Game& game, const CreatureIdent& ident);

}  // namespace tarnwick
