/*
 * Links activated warp stones into a ring and teleports the party along it. Activating a stone
 * inserts it between the newest and the oldest, makes it the party's last stone and binds the
 * unbound warp orbs that members carry. Warping at a stone follows that stone's link. An orb
 * follows its own link, unless a linked stone is in sight nearby, whose link is then used instead.
 * Stones and orbs keep the link in the same Route fields, so one warp() serves both.
 */
#include "game/action/action_registry.h"
#include "game/action/commands/commands.h"
#include "game/action/commands/item_handling.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/triggers.h"
#include "game/character/map_checks.h"
#include "game/character/party.h"
#include "host/host.h"
#include "host/map/minimap.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr double hum_volume = 0.1;
constexpr double orb_senses_within = 5;

// Takes an optional so that a stone without a link, or a party without a last stone, simply gives
// null. An object that is not activated gives null as well.
EntityRef active_stone_at(const Game& game, std::optional<Point> cell) {
  EntityRef object = cell ? entity_at(game, *cell, Layer::Object) : nullptr;
  return object && object->route.view().activated ? object : nullptr;
}

// Copies the destination's own minimap zone along with its cell, because warp() reads both from
// the source and does not look at the destination.
void point_at(Entity& stone_or_orb, const Entity& destination) {
  Route& route = stone_or_orb.route.ensure();
  route.warp_location = destination.cell();
  route.minimap_zone = destination.route.view().my_minimap_zone;
  stone_or_orb.changed();
}

/// The stone that leads to `newest`, or the one at which the ring is broken.
EntityRef oldest_in_ring(const Game& game, const EntityRef& newest) {
  std::vector<EntityRef> ring;
  // Follows the links from stone to stone and stops at a missing link or at a stone already seen;
  // without the second test a closed ring would never end. The newest stone must not be null, or
  // the list would be empty at back().
  for (EntityRef stone = newest; stone && !has_item(ring, stone);
       stone = active_stone_at(game, stone->route->warp_location)) {
    ring.push_back(stone);
  }
  return ring.back();
}

void warp(Game& game, Entity& traveller, const Route& route) {
  require(route.warp_location, "there is nowhere to warp to");
  play_sound(game, "warp_stone", hum_volume);
  teleport_party(game, traveller, *route.warp_location, route.minimap_zone);
}

/// Each stone leads to the one activated before it, and the first to the newest.
class Activate : public Action {
 public:
  explicit Activate(Game& game)
      : Action{game, {.name = "activate", .ident = "warp_activate", .dur = Duration::Long, .help_topic = "activate"}} {}

  Validity validate() override { return !target().route.view().activated; }

  Outcome perform() override {
    if (!validate().offered()) return cancel;
    Entity& stone = target();
    Party& party = party_of(actor());
    const Point cell = stone.cell();
    play_sound(game(), "warp_activate", hum_volume);
    // With A, B and C activated in turn: A gets no link. B finds A as both previous and oldest,
    // giving A to B and B to A. C finds B as previous and, walking B then A, A as oldest, so A now
    // leads to C and C to B. The ring is then C, B, A and back to C.
    if (const EntityRef previous = active_stone_at(game(), party.last_warp_stone)) {
      point_at(*oldest_in_ring(game(), previous), stone);
      point_at(stone, *previous);
    }
    stone.route.ensure().activated = true;
    stone.outline = Outline::None;
    float_text(game(), stone, "activated");
    // Must follow the linking above, which needs the cell of the previous stone.
    party.last_warp_stone = cell;
    game().host.minimap.insert_marker(fmt::format("warp_stone_{}_{}", cell.x, cell.y), cell, palette::yellow);
    for (const EntityRef& member : party.members) attune_orbs(*member);
    return hide;
  }

 private:
  void attune_orbs(const Entity& member) {
    for (const EntityRef& item : member.container->inventory) {
      // An orb that already has a destination keeps it, so it stays bound to the stone that first
      // attuned it.
      if (item->name != "warp orb" || item->route.view().warp_location) continue;
      float_text(game(), member, "warp orb ready");
      point_at(*item, target());
    }
  }
};

class WarpAtStone : public Action {
 public:
  explicit WarpAtStone(Game& game) : Action{game, {.name = "warp", .ident = "warp_stone", .help_topic = "warp"}} {}

  Validity validate() override {
    const Route& route = target().route.view();
    // The first stone activated has no link until a second one joins it, so it is not offered for
    // warping before then.
    return !game().env.combat && route.activated && route.warp_location;
  }

  Outcome perform() override {
    warp(game(), actor(), target().route.view());
    return hide;
  }
};

class WarpWithOrb : public Action {
 public:
  explicit WarpWithOrb(Game& game)
      : Action{game,
               {.name = "warp",
                .ident = "use_warp_orb",
                .dur = Duration::Long,
                .item_action = true,
                .help_topic = "warp"}} {}

  Validity validate() override { return !game().env.combat && target().route.view().warp_location; }

  Outcome perform() override {
    close_character_pane(game());
    const EntityRef stone = linked_stone_in_sight();
    warp(game(), actor(), (stone ? *stone : target()).route.view());
    return hide;
  }

 private:
  EntityRef linked_stone_in_sight() const {
    for (const SeenCell& seen : cells_in_sight(game(), actor().cell(), orb_senses_within)) {
      EntityRef stone = active_stone_at(game(), seen.cell);
      // Requires a link as well as activation, so that perform() never swaps the orb's valid
      // destination for a stone that leads nowhere.
      if (stone && stone->route->warp_location) return stone;
    }
    return nullptr;
  }
};

}  // namespace

void add_warping(Game& game) {
  game.actions.add<Activate>("warp_activate");
  game.actions.add<WarpAtStone>("warp_stone");
  game.actions.add<WarpWithOrb>("use_warp_orb");
}

}  // namespace tarnwick
