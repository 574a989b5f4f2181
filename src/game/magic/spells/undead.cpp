/*
 * Summons skeleton fighters whose grade rises with the power of the cast. SummonSpell does the
 * summoning; this class only names the kind of creature.
 */
#include "game/magic/spells/spells.h"
#include "game/magic/summoning.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr int power_for_veterans = 7;
constexpr int power_for_champions = 12;

class Undead : public SummonSpell {
 public:
  using SummonSpell::SummonSpell;

 private:
  std::string summon_entity() const override {
    // Powers up to 6 give grade 2, 7 to 11 grade 3, and 12 or more grade 4. The higher bound has
    // to be tested first.
    const int grade = power() >= power_for_champions ? 4 : power() >= power_for_veterans ? 3 : 2;
    // Power 8 and a drawn B make "skelfighter03B". The string_view leaves out the closing null
    // that a plain char array would add to the draw.
    return fmt::format("skelfighter0{}{}", grade, random_item(game().random, std::string_view{"ABC"}));
  }
};

}  // namespace

void add_undead(Game& game) {
  add_spell<Undead>(game, {.ident = "undead",
                           .name = "undead",
                           .level = 2,
                           .max_ranks = 3,
                           .ingredients = {{Flavor::Black, 2}, {Flavor::White, 2}, {Flavor::Green, 2}},
                           .cast_time = Duration::Full,
                           .sprite = "undead",
                           .long_info = HelpInfo("undead"),
                           .book = Tome{"undead01", "Tome of Undead", "orc", "magicbook05"}});
}

}  // namespace tarnwick
