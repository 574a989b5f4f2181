/*
 * Turns the creatures in an area against their own side, or scrambles whom they like, depending on
 * one saving throw each. A creature that fails is first split off into a party of its own, which
 * joins the fight, and then has its feelings towards those it knows rewritten. Sides are not
 * checked, so friends of the caster in the area are swayed as well.
 */
#include "game/base/feedback.h"
#include "game/character/attributes.h"
#include "game/character/health.h"
#include "game/character/party.h"
#include "game/magic/spell_effects.h"
#include "game/magic/spells/spells.h"
#include "game/magic/summoning.h"

namespace tarnwick {
namespace {

constexpr auto help =
    "Level 3, a full action. Each creature in a small area saves with d20 plus the better of its intelligence bonus "
    "and its constitution bonus less 2. Below 10 + power it is charmed, and takes its foes for friends and its friends "
    "for foes. Below 16 + power it is confused, and picks its sides at random.";

constexpr int charming_dc = 10;
constexpr int confusing_dc = 16;
constexpr int strongest_feeling = 100;

// Intelligence +1 and constitution +4 give max(1, 4 - 2) = 2.
int willpower(const Entity& creature) {
  return std::max(stat_bonus(creature, Stat::Int), stat_bonus(creature, Stat::Con) - 2);
}

class Charm : public Cast {
 public:
  using Cast::Cast;

  Outcome perform() override {
    const auto area = ask_area(area_request(attack_cursor()));
    if (!area) return cancel;
    for (const EntityRef& creature : creatures_on(game(), area->points)) {
      // Creatures without an ai are passed over, because sway() rewrites the awareness kept there.
      if (creature->ai) sway(*creature);
    }
    return complete();
  }

 private:
  void sway(Entity& creature) const {
    const int save = saving_throw(game(), willpower(creature));
    if (is_immune(creature, Effect::Charm)) {
      float_if_seen(game(), creature, "immune", palette::green);
    } else if (save < charming_dc + power()) {
      // The friendship is given to the new party that estrange() answers, not to the one the
      // creature came from.
      estrange(creature, "charmed").mod_affinity(game().main_party, friendship);
      // Flipping the sign keeps the strength of each feeling: 60 becomes -60, and 0 stays 0.
      for (Acquaintance& other : creature.ai->awareness) other.affinity = -other.affinity;
    } else if (save < confusing_dc + power()) {
      estrange(creature, "confused");
      for (Acquaintance& other : creature.ai->awareness) {
        other.affinity = game().random.between(-strongest_feeling, strongest_feeling);
      }
    } else {
      float_text(game(), creature, "save", palette::green);
    }
  }

  /// Answers its new party.
  Party& estrange(Entity& creature, std::string_view result) const {
    play_sound(game(), "charm", soft_volume);
    show_effect(creature, "bubbles");
    float_text(game(), creature, result, palette::green);
    // The split comes before joining the fight, so that the new party is the one that enters it
    // and not the former one.
    Party& party = split_off(game(), creature);
    join_fight(game(), party);
    return party;
  }
};

}  // namespace

void add_charm(Game& game) {
  add_spell<Charm>(game, {.ident = "charm",
                          .name = "charm",
                          .level = 3,
                          .max_ranks = 3,
                          .ingredients = {{Flavor::Black, 4}, {Flavor::Green, 4}, {Flavor::Blue, 4}},
                          .cast_time = Duration::Full,
                          .sprite = "charm",
                          .long_info = help,
                          .range = long_range,
                          .book = Tome{"charm", "Tome of Charm", "common", "magicbook02"}});
}

}  // namespace tarnwick
