/*
 * Grants the blessed creature temporary hit points that grow with the power of the cast. Blessing
 * supplies the rest of the cast, and bless() rolls the amount, adds it and announces that same
 * number.
 */
#include "game/magic/restoring.h"
#include "game/magic/spells/spells.h"
#include "util/dice.h"

namespace tarnwick {
namespace {

class Shield : public Blessing {
 public:
  using Blessing::Blessing;

 private:
  void bless(Entity& ward) override {
    // The power counts twice, in the number of d8 and as a bonus: dice that total 9 at power 3
    // give 12. A sum below zero becomes 0.
    const int amount = std::max(Roll(game().random, restoring_dice(power()), d8) + power(), 0);
    add_temp_hp(ward, amount);
    announce_temp_hp(game(), ward, amount);
  }
};

}  // namespace

void add_shield(Game& game) {
  add_spell<Shield>(game, {.ident = "shield",
                           .name = "shield",
                           .level = 1,
                           .max_ranks = 3,
                           .ingredients = {{Flavor::White, 1}, {Flavor::Green, 1}},
                           .cast_time = Duration::Move,
                           .sprite = "shield_spell",
                           .long_info = HelpInfo("shield_spell"),
                           .range = short_range,
                           .book = Tome{"shield01", "Tome of Shield", "common", "magicbook05"}});
}

}  // namespace tarnwick
