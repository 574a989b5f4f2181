/*
 * Covers an area with webs and provokes whoever stands in it. perform() only lays the webs,
 * through spin_web(); what they do to those who step on them belongs to their trigger.
 */
#include "game/base/cells.h"
#include "game/base/feedback.h"
#include "game/character/spellbook.h"
#include "game/magic/spells/spells.h"
#include "game/magic/web_trigger.h"

namespace tarnwick {
namespace {

constexpr int base_dc = 10;

class Web : public Cast {
 public:
  using Cast::Cast;

  /// Neither ranks nor modifiers widen it.
  double effect_radius() const override { return std::max(base_power() / 3.0, 1.0); }

  Outcome perform() override {
    // An aim given beforehand is of use only if it brings its points.
    if (aim() && !aim().points) return cancel;
    const auto area = choose_area(area_request(CursorColor::Red));
    if (!area) return cancel;

    follow_choice(area->cell);
    for (const Point cell : area->points) {
      // A caster with magic power 4 makes webs of difficulty 14. Cells that cannot take a web are
      // skipped inside spin_web().
      spin_web(game(), cell, base_dc + magic_power(actor()));
      if (const EntityRef creature = standing_creature_at(game(), cell)) provoke(*creature);
    }
    play_sound(game(), "web");
    follow_choice(actor().cell());
    return complete();
  }
};

}  // namespace

void add_web(Game& game) {
  // Casts make their webs from the prototype loaded here.
  load_web_trigger(game);
  add_spell<Web>(game, {.ident = "web",
                        .name = "web",
                        .level = 1,
                        .ingredients = {{Flavor::Green, 1}, {Flavor::Blue, 1}},
                        .sprite = "web",
                        .long_info = HelpInfo("web"),
                        .book = Tome{"web01", "Tome of Web", "common", "magicbook04"}});
}

}  // namespace tarnwick
