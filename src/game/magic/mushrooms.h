#pragma once

#include "game/base/fwd.h"
#include "game/base/vocabulary.h"

namespace tarnwick {

/// The party's ingredients.
class Mushrooms {
 public:
  explicit Mushrooms(Game& game) : game_{game} {}

  /// `All` stays 0.
  EnumArray<Flavor, int> stock;

  void insert(Flavor flavor, int count = 1);
  /// Outside a fight, prepares as many of the party's queued spells as the stock pays for.
  void update_queued_spells();

 private:
  Game& game_;
};

}  // namespace tarnwick
