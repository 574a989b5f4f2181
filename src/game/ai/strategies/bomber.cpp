#include "game/ai/spell_aim.h"
#include "game/ai/strategies/rusher.h"
#include "game/ai/strategies/strategies.h"
#include "game/ai/tactical_movement.h"
#include "game/character/spellbook.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

/// The psybomb comes first, because it spares its caster.
constexpr std::string_view bombs[]{"psybomb", "blast"};

/// Sets off an area spell on its own cell, among its enemies.
class Bomber : public Rusher {
 public:
  Bomber(Game& game, Entity& actor) : Rusher{game, actor, "bomber"} {}

  bool validate() const override {
    return any_of(bombs, [&](std::string_view bomb) { return value_of(actor().character->spellbook, bomb) > 0; });
  }

 private:
  Decision strike(Entity&) override {
    for (const std::string_view bomb : bombs) {
      const Spell* spell = has_spell(game(), actor(), bomb);
      if (spell) return centred_on(make_cast(game(), *spell, actor()), actor().cell());
    }
    return Switch{};
  }

  std::vector<Point> places_to_strike(const Entity& enemy) const override {
    return cells_beside(game(), enemy, actor());
  }
};

}  // namespace

std::shared_ptr<Strategy> make_bomber(Game& game, Entity& actor) { return std::make_shared<Bomber>(game, actor); }

}  // namespace tarnwick
