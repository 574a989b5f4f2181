#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/action/action.h"

namespace tarnwick {

/// A spell that an item casts at a fixed power, for neither mushrooms nor a prepared copy.
struct Power {
  /// Its key in `Actions`.
  std::string ident;
  std::string name;
  Duration dur = Duration::Partial;
  std::string spell;
  /// For a source without a `power_level`.
  int power = 3;
  std::optional<double> effect_radius;
  /// Not for those who may never learn the spell.
  bool heeds_no_spells = false;
  /// A user who names no target uses it on itself.
  bool targets_user = false;
  /// Shows its spell's help in place of the general one.
  bool spell_help = false;
};

/// One use of a power by its actor. Its target is passed on to the spell.
class GrantedPower : public Action {
 public:
  GrantedPower(Game& game, Power power);

  /// The item that grants it, or a creature that has it by nature. It keeps the charges and the cooldown.
  EntityRef source;
  std::optional<Point> target_spot;

  HelpText long_info() const override;
  Validity validate() override;
  Outcome perform() override;

 private:
  void did_use();

  Power power_;
};

/// The power under that key, as `user` would draw it from `source`.
std::shared_ptr<GrantedPower> make_power(Game& game, std::string_view key, Entity& user, Entity& source);

void load_powers(Game& game);

}  // namespace tarnwick
