/*
 * Mends one patient and adds temporary hit points on top, leaving the rest of the casting to the
 * shared blessing spell.
 */
#include "game/character/attributes.h"
#include "game/magic/restoring.h"
#include "game/magic/spells/spells.h"
#include "util/dice.h"

namespace tarnwick {
namespace {

class Heal : public Blessing {
 public:
  using Blessing::Blessing;

 private:
  void bless(Entity& patient) override {
    // The same number of dice is used twice, as d8 for mending and as d4 for the temporary points.
    // Power and the caster's intelligence bonus, not the patient's, raise only the mending.
    const int dice = restoring_dice(power());
    mend(game(), patient, Roll(game().random, dice, d8) + power() + stat_bonus(actor(), Stat::Int));
    const int extra = Roll(game().random, dice, d4);
    add_temp_hp(patient, extra);
    announce_temp_hp(game(), patient, extra);
  }
};

}  // namespace

void add_heal(Game& game) {
  add_spell<Heal>(game, {.ident = "heal",
                         .name = "heal",
                         .level = 2,
                         .max_ranks = 3,
                         .ingredients = {{Flavor::White, 2}, {Flavor::Green, 2}, {Flavor::Blue, 2}, {Flavor::Red, 2}},
                         .cast_time = Duration::Free,
                         .sprite = "heal",
                         .long_info = HelpInfo("heal"),
                         .range = short_range,
                         .book = Tome{"heal01", "Tome of Heal", "common", "magicbook06"}});
}

}  // namespace tarnwick
