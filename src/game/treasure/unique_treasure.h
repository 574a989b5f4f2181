#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/base/fwd.h"

namespace tarnwick {

struct SwordPieces {
  EntityRef hilt;
  EntityRef blade;
};

/// Hands out the unique swords, broken in two. Each is handed out once in a run of the program.
class PGCUniqueTreasure {
 public:
  explicit PGCUniqueTreasure(Game& game);

  /// Nothing when no sword is left.
  std::optional<SwordPieces> make_sword_pieces();

  /// The swords still to be handed out, so that a world given up in the making can give its own back.
  std::vector<std::string> left() const { return unique_sword_protos_; }
  void give_back(std::vector<std::string> left) { unique_sword_protos_ = std::move(left); }

 private:
  Game& game_;
  std::vector<std::string> unique_sword_protos_;
};

void load_unique_swords(Game& game);

}  // namespace tarnwick
