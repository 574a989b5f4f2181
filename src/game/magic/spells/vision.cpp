/*
 * Shows the caster what lies within sight: creatures of other parties are outlined, stairs are
 * looked for and dim cells are lit. perform() collects the seen cells once, and all three steps
 * work from that list and the light recorded in it.
 */
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/character/attributes.h"
#include "game/character/health.h"
#include "game/character/party.h"
#include "game/magic/spell_effects.h"
#include "game/magic/spells/spells.h"
#include "host/host.h"
#include "host/light/light.h"
#include "host/search/sight.h"

namespace tarnwick {
namespace {

constexpr int least_light = 3;

class Vision : public Cast {
 public:
  using Cast::Cast;

  // The better of the two skills counts, not their sum: power 4 with Darkvision 2 and Spot 5
  // reaches 9.
  double range() const override {
    return power() + std::max(skill(actor(), Skill::Darkvision), skill(actor(), Skill::Spot));
  }

  Outcome perform() override {
    const std::vector<SeenCell> cells = game().host.sight.all_within(actor().cell(), range());
    play_sound(game(), "vision", soft_volume);
    play_in_background(game(), actor().cell(), "eye_red");

    for (const SeenCell& seen : cells) reveal_creature(seen);
    // Spot is added once more on top of range(), but the search stays within the cells collected
    // above.
    game().env.spot_interesting(
        actor(), cells_of(cells), range() + skill(actor(), Skill::Spot),
        {"stairsirondownEW", "stairsironupEW", "stairsirondownNS", "stairsironupNS", "stairs_down"});
    // Raises dim cells to 3 and leaves brighter ones as they are: 1 becomes 3, 5 stays 5.
    for (const SeenCell& seen : cells) game().host.light.set_level(seen.cell, std::max(seen.light, least_light));
    return complete();
  }

 private:
  void reveal_creature(const SeenCell& seen) const {
    const EntityRef creature = creature_at(game(), seen.cell);
    if (!creature || same_party(*creature, actor())) return;
    creature->outline = Outline::Neutral;
    // A creature in hidden light gets the outline but no hit point meter. The light tested is the
    // recorded one, from before the cells were lit.
    if (seen.light == Sight::hidden_light) return;
    insert_hp_meter(*creature);
    creature->meters_shown = true;
  }
};

}  // namespace

void add_vision(Game& game) {
  add_spell<Vision>(game, {.ident = "vision",
                           .name = "vision",
                           .level = 1,
                           .ingredients = {{Flavor::White, 1}},
                           .cast_time = Duration::Free,
                           .sprite = "vision",
                           .long_info = HelpInfo("vision"),
                           .book = Tome{"vision01", "Tome of Vision", "common", "magicbook03"}});
}

}  // namespace tarnwick
