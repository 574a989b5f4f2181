#pragma once

#include <vector>

#include "game/action/combat/attack.h"

namespace tarnwick {

/// A combined attack. The registered action stands for its kind, and what is performed is one of its pairings.
/// Nothing offers them yet.
class Combo : public Action {
 public:
  Combo(Game& game, ActionInfo info, std::string pairing_name);

  EntityRef partner;

  Validity validate() override { return !pairings().empty(); }
  /// One ready action for each partner with whom it could be made.
  std::vector<std::shared_ptr<Combo>> pairings() const;

 protected:
  virtual bool can_pair_with(const Entity& mate) const;
  bool reaches_target(const Entity& member) const;
  std::vector<EntityRef> partners() const;
  /// False when the target has fallen.
  bool strike(Entity& member, const Swing& swing);

 private:
  std::string pairing_name_;
};

void load_combos(Game& game);

}  // namespace tarnwick
