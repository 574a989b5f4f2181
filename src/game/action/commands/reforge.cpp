/*
 * Turns matching pieces on an anvil into finished weapons. pairs_on selects the pieces by colour
 * and serves twice, to decide whether the action is offered and to list what join has to do. Each
 * join swaps two pieces for one weapon inside the anvil's container.
 */
#include <array>

#include "game/action/action_registry.h"
#include "game/action/commands/commands.h"
#include "game/action/commands/item_handling.h"
#include "game/base/feedback.h"
#include "game/base/prototypes.h"
#include "game/character/containers.h"
#include "game/treasure/weapon_powers.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr int time_to_hammer = 1000;

using Pieces = std::vector<EntityRef>;

/// The colours of which the anvil holds exactly two pieces.
std::vector<Pieces> pairs_on(const Entity& anvil) {
  const Pieces pieces = filtered(anvil.container.view().inventory,
                                 [](const EntityRef& item) { return !item->item.view().combine_result.empty(); });
  std::vector<Pieces> pairs;
  for (const auto& [color, set] : bin_by(pieces, [](const EntityRef& piece) { return piece->item->color; })) {
    // Exactly two: with two red and three blue pieces only the red ones are joined, and the blue
    // ones stay.
    if (set.size() == 2) pairs.push_back(set);
  }
  return pairs;
}

void join(Game& game, Entity& anvil, const Pieces& pair) {
  // The first piece decides what is made; the second only has to share its colour.
  const EntityRef weapon = game.items.make(pair.front()->item->combine_result);
  if (!weapon->item->powers.empty()) attach_powers(game, *weapon, weapon->item->powers);
  // The pieces go before the weapon is stowed, so even a full anvil has room for it.
  for (const EntityRef& piece : pair) ContainerRemove(anvil, *piece);
  ContainerStow(anvil, weapon);
}

class Reforge : public Action {
 public:
  explicit Reforge(Game& game)
      : Action{game,
               {.name = "reforge",
                .ident = "reforge",
                .dur = Duration::Long,
                .lock_input = true,
                .help_topic = "reforge"}} {}

  Validity validate() override { return !pairs_on(target()).empty(); }

  Outcome perform() override {
    Entity& anvil = target();
    float_text(game(), anvil, "reforging...", palette::yellow);
    // The pairs are listed once, before the first join, so a weapon made here cannot become a
    // piece in the same pass. The exchange is complete before the wait starts.
    for (const Pieces& pair : pairs_on(anvil)) join(game(), anvil, pair);
    hold(time_to_hammer);
    pause(hide);
    float_text(game(), anvil, "reforged an item!", palette::green);
    return hide;
  }
};

}  // namespace

void add_reforge(Game& game) { game.actions.add<Reforge>("reforge"); }

}  // namespace tarnwick
