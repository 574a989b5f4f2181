/*
 * Lays up to three lasting penalties, on armour, movement and attack, on each hostile creature in
 * an area. Every penalty has its own saving throw and its own mark on the character record, and a
 * marked one is not laid again. The losses are gathered as words, which are then floated one after
 * another if the player can see the victim. A victim is provoked whether or not it resisted.
 */
#include "game/base/feedback.h"
#include "game/character/attributes.h"
#include "game/character/party.h"
#include "game/magic/spell_effects.h"
#include "game/magic/spells/spells.h"
#include "util/dice.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

constexpr int largest_radius = 3;
/// How much harder than the loss of armour these two are to resist.
constexpr int slowing_edge = 5;
constexpr int weakening_edge = 10;
constexpr int time_between_penalties = 400;

class Curse : public Cast {
 public:
  using Cast::Cast;

  // Dividing by 4.0 keeps the fraction for rounding up: power 3 gives 1, power 4 gives ceil(1.25)
  // = 2, and from power 8 on it stays at 3.
  double effect_radius() const override { return std::clamp(ceil_int((power() + 1) / 4.0), 1, largest_radius); }

  Outcome perform() override {
    const auto area = choose_area(area_request(attack_cursor()));
    if (!area) return cancel;

    follow_choice(area->cell);
    for (const EntityRef& creature : creatures_on(game(), area->points)) {
      // Creatures without a party are skipped too, since hostility is asked between parties.
      if (!creature->party() || !game().main_party.is_hostile(*creature->party())) continue;
      const std::vector<std::string> penalties = afflict(*creature);
      if (player_sees(game(), creature->cell())) announce(*creature, penalties);
      provoke(*creature);
    }
    follow_choice(actor().cell());
    hold(afterglow);
    return complete();
  }

 private:
  bool succumbs(const Entity& victim, int edge) const {
    // The edge is taken off the save, so a larger one makes resisting harder. At power 5 armour is
    // lost on a save below 10, movement below 15 and attack below 20.
    return saving_throw(game(), stat_bonus(victim, Stat::Int) + stat_bonus(victim, Stat::Con)) - edge < 2 * power();
  }

  /// Answers what it lost, in words.
  std::vector<std::string> afflict(Entity& victim) const {
    Character& record = *victim.character;
    std::vector<std::string> penalties;
    // Sets the mark, records the words and hands the loss back, so that each caller can apply it
    // in the same expression.
    const auto note = [&](bool& mark, int loss, std::string_view what) {
      mark = true;
      penalties.push_back(fmt::format("-{} {}", loss, what));
      victim.changed();
      return loss;
    };

    if (!record.cursed_ac && succumbs(victim, 0)) {
      record.ac_base -= note(record.cursed_ac, d6.roll(game().random), "armor");
    }
    // With a speed of 1 the halved loss would be 0, so such a victim is left unmarked. A speed of
    // 5 loses 2.
    if (!record.cursed_speed && succumbs(victim, slowing_edge) && record.speed_base > 1) {
      record.speed_penalty = note(record.cursed_speed, record.speed_base / 2, "move");
    }
    if (!record.cursed_attack && succumbs(victim, weakening_edge)) {
      const int loss = note(record.cursed_attack, d4.roll(game().random), "attack");
      // The clamp stops the attack from being pushed below zero: 2 with a loss of 3 drops to 0,
      // and one already negative stays as it is.
      record.base_attack -= std::clamp(record.base_attack, 0, loss);
    }
    return penalties;
  }

  void announce(const Entity& victim, const std::vector<std::string>& penalties) const {
    // The list is also empty when every penalty was already in place from an earlier curse.
    if (penalties.empty()) {
      announce_save(game(), victim, Shown::Always);
      return;
    }
    play_sound(game(), "curse", soft_volume);
    show_effect(victim, "poison_green");
    for (const std::string& penalty : penalties) {
      float_text(game(), victim, penalty, palette::red);
      hold(time_between_penalties);
    }
  }
};

}  // namespace

void add_curse(Game& game) {
  add_spell<Curse>(game,
                   {.ident = "curse",
                    .name = "curse",
                    .level = 3,
                    .max_ranks = 3,
                    .ingredients = {{Flavor::Black, 2}, {Flavor::White, 2}, {Flavor::Green, 1}, {Flavor::Blue, 1}},
                    .cast_time = Duration::Move,
                    .sprite = "curse",
                    .long_info = HelpInfo("curse"),
                    .book = Tome{"curse01", "Tome of Curse", "dwarvish", "magicbook04"}});
}

}  // namespace tarnwick
