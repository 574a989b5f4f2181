/*
 * Turns lists of orders into items on a creature. Equipment is made at a quality that may first be
 * rolled down, and is then put on; loot is drawn by kind and level, stowed in the pack, and only
 * then considered for wearing. The rolls here draw on game.random, so adding or reordering one
 * shifts those that follow. An item that cannot be made is logged, and the loop goes on to the
 * next order.
 */
#include "game/entities/monsters/outfit.h"

#include "game/base/game.h"
#include "game/character/containers.h"
#include "game/character/equipment.h"
#include "game/treasure/generate.h"
#include "game/treasure/treasure.h"
#include "util/dice.h"

namespace tarnwick {
namespace {

struct Downgrade {
  Quality from;
  int kept_on;
  Quality to;
};

// One pass can carry an item down several grades because each row's `to` is the next row's `from`;
// keep that order. Normal and Poor match no row and come back without a roll.
constexpr std::array downgrades{Downgrade{Quality::Artifact, 9, Quality::Superior},
                                Downgrade{Quality::Superior, 9, Quality::Good},
                                Downgrade{Quality::Good, 8, Quality::Normal}};

/// Each step down makes the next one less likely.
Quality downgraded(Random& random, Quality quality) {
  constexpr int consolation = 2;
  int bonus = 0;
  for (const Downgrade& step : downgrades) {
    // Artifact with rolls of 5 and 7: 5 falls short of 9, giving Superior and a bonus of 2; then 7
    // + 2 reaches 9, so Superior stays.
    if (quality != step.from || d10.roll(random) + bonus >= step.kept_on) continue;
    quality = step.to;
    bonus += consolation;
  }
  return quality;
}

int loot_level(Random& random, const LootOrder& order) {
  if (const int* level = std::get_if<int>(&order.power)) return *level;
  switch (std::get<Quality>(order.power)) {
    case Quality::Artifact: return random.between(9, 10);
    case Quality::Superior: return random.between(6, 8);
    case Quality::Good: return random.between(4, 5);
    case Quality::Normal: return random.between(2, 3);
    case Quality::Poor: break;
  }
  return 1;
}

}  // namespace

void gen_equip(Game& game, Entity& creature, const std::vector<EquipOrder>& orders) {
  for (const EquipOrder& order : orders) {
    const Quality quality = downgraded(game.random, order.quality);
    if (const EntityRef item = generate_equip(game, order.category, order.kind, quality)) {
      equip_item(game, creature, item);
    } else {
      game.log.line("ERROR: Unable to generate {} of {} quality.", order.category, name_of(order.quality));
    }
  }
}

void gen_loot(Game& game, Entity& creature, const std::vector<LootOrder>& orders) {
  for (const LootOrder& order : orders) {
    if (d100.roll(game.random) >= order.chance) continue;
    const int level = loot_level(game.random, order);
    if (const EntityRef item = game.treasure.get_monster_equip(order.kind, level)) {
      require(ContainerStow(creature, item), "more loot than fits into the pack");
    } else {
      game.log.line("ERROR: Unable to generate level {} {}", level, order.kind);
    }
  }

  // A copy, so that the walk does not depend on the pack while equip_item works on the creature.
  // It also holds whatever was in the pack before this call.
  const std::vector<EntityRef> loot = creature.container->inventory;
  for (const EntityRef& item : loot) {
    if (item->item->slot && d2.roll(game.random) == 1) equip_item(game, creature, item);
  }
}

}  // namespace tarnwick
