#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/base/fwd.h"
#include "util/value.h"

namespace tarnwick {

std::string main_party_file_text(Game& game);
std::string creature_party_file_text(Game& game, const Party& party);

/// Whether a name could be a party's key, which also forms its file's name.
bool is_party_key(std::string_view key);

/// A party whose attitudes still name other parties by ident.
struct RestoredParty {
  PartyRef party;
  Value awareness;
};

/// The members are not yet on the map. One that cannot be rebuilt is left out.
RestoredParty unarchive_party(Game& game, const Value& archive, std::string ident);

/// Turns stored names into live parties and creatures, once all of them are there.
void build_party_awareness(Game& game, const RestoredParty& restored);

}  // namespace tarnwick
