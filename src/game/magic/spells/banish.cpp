/*
 * Adds the banish spell, which removes unearthly creatures from play. perform aims at a single
 * cell or, from power 3 on, at an area, and sends each creature there that has an ai through
 * exorcise. There one Int throw decides between banishment, a painful near miss and no harm. The
 * creature is provoked after any of these, but not when it is immune.
 */
#include "game/base/feedback.h"
#include "game/character/death.h"
#include "game/character/health.h"
#include "game/character/party.h"
#include "game/character/spellbook.h"
#include "game/magic/spell_effects.h"
#include "game/magic/spells/spells.h"
#include "util/dice.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr std::string_view unearthly_races[] = {"extraplanar", "undead", "demon", "earth", "water", "air", "fire"};
constexpr int least_power_for_an_area = 3;
constexpr int base_dc = 8;
/// A save by less than this still hurts.
constexpr int narrow_margin = 6;
constexpr int damage_dice = 12;

class Banish : public Cast {
 public:
  using Cast::Cast;

  Outcome perform() override {
    const bool is_area = power() >= least_power_for_an_area;
    // The weaker form uses the default request, and only the chosen cell counts. The points matter
    // for an area alone.
    const auto choice = ask_area(is_area ? area_request(attack_cursor()) : TargetRequest{});
    if (!choice) return cancel;

    for (const EntityRef& creature : creatures_on(game(), is_area ? choice->points : std::vector{choice->cell})) {
      if (creature->ai) exorcise(*creature);
    }
    return complete();
  }

 private:
  void exorcise(Entity& creature) const {
    // An earthly race and a true immunity look the same to the player, and neither gets a throw.
    if (!has_item(unearthly_races, creature.race) || is_immune(creature, Effect::Banish)) {
      float_text(game(), creature, "immune", palette::green);
      return;
    }

    // With a magic power of 4 the throw has to reach 12. A total of 11 gives -1 and banishes, 12
    // to 17 give 0 to 5 and wrench, and 18 or more goes unharmed.
    const int margin = saving_throw(game(), creature, Stat::Int) - (base_dc + magic_power(actor()));
    if (margin < 0) {
      banish(creature);
    } else if (margin < narrow_margin) {
      wrench(creature);
    } else {
      float_text(game(), creature, "save", palette::green);
    }
    provoke(creature);
  }

  void open_rift(const Entity& creature) const {
    play_sound(game(), "portal", soft_volume);
    show_effect(creature, "swirl_colorful");
  }

  void banish(Entity& creature) const {
    open_rift(creature);
    float_text(game(), creature, "banished!", palette::red);
    remove_from_play(game(), creature);
    if (Party* party = creature.party()) party->remove_member(creature);
    // The necromancer sent away is as good as slain: without his closing words the game could never be won.
    const std::string& closing = creature.character->death_text;
    // Most of the conditions of a death don't apply here, so the words are narrated directly, and
    // only for a caster from the main party.
    if (!closing.empty() && in_main_party(actor())) narrate(game(), closing);
  }

  // The damage is 12d6 at any power, so a roll of 12 to 72, dealt once the creature has been
  // knocked down.
  void wrench(Entity& creature) const {
    open_rift(creature);
    float_text(game(), creature, "resist", palette::green);
    set_prone(game(), creature, true);
    hurt(creature, Roll(game().random, damage_dice, d6), Effect::Banish);
  }
};

}  // namespace

void add_banish(Game& game) {
  add_spell<Banish>(
      game,
      {.ident = "banish",
       .name = "banish",
       .level = 3,
       .max_ranks = 3,
       .ingredients = {{Flavor::Black, 4}, {Flavor::White, 4}, {Flavor::Green, 3}, {Flavor::Blue, 3}, {Flavor::Red, 3}},
       .sprite = "banish",
       .long_info = HelpInfo("banish"),
       .range = long_range,
       .book = Tome{"banish01", "Tome of Banish", "common", "magicbook02"}});
}

}  // namespace tarnwick
