/*
 * Summons earth elementals by filling in the number and the kind that the shared summoning spell
 * asks for, and registers the spell.
 */
#include "game/magic/spells/spells.h"
#include "game/magic/summoning.h"

namespace tarnwick {
namespace {

class Golem : public SummonSpell {
 public:
  using SummonSpell::SummonSpell;

 private:
  // Powers up to 5 give 1. Above that the result may be a fraction, as 7 / 5.0 = 1.4, and is
  // handed on unrounded.
  double num_summons() const override { return std::max(power() / 5.0, 1.0); }
  std::string summon_entity() const override { return "earthelemental"; }
};

}  // namespace

void add_golem(Game& game) {
  add_spell<Golem>(game, {.ident = "golem",
                          .name = "golem",
                          .level = 3,
                          .max_ranks = 3,
                          .ingredients = {{Flavor::Black, 2}, {Flavor::Green, 5}},
                          .cast_time = Duration::Full,
                          .sprite = "golem",
                          .long_info = HelpInfo("golem"),
                          .book = Tome{"golem01", "Tome of Golem", "orc", "magicbook04"}});
}

}  // namespace tarnwick
