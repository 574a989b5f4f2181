#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/fwd.h"

namespace tarnwick {

struct SwordPieces {
  EntityRef hilt;
  EntityRef blade;
};

/// Hands out the unique swords, broken in two. Each is handed out once in a run of the program, and never given back:
/// an attempt at a world that fails has used up those it asked for, as the world that stands does.
class PGCUniqueTreasure {
 public:
  explicit PGCUniqueTreasure(Game& game);

  /// Nothing when no sword is left.
  std::optional<SwordPieces> make_sword_pieces();

 private:
  Game& game_;
  std::vector<std::string> unique_sword_protos_;
};

void load_unique_swords(Game& game);

}  // namespace tarnwick
