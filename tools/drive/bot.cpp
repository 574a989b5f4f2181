#include "bot.h"

#include <set>

#include "audit.h"
#include "bot_hands.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/game_time.h"
#include "game/character/attributes.h"
#include "game/character/containers.h"
#include "game/character/health.h"
#include "game/character/map_checks.h"
#include "game/character/npc.h"
#include "game/character/party.h"
#include "game/character/perception.h"
#include "game/character/round.h"
#include "game/character/spellbook.h"
#include "game/magic/spell.h"
#include "host/map/map.h"
#include "player.h"
#include "routes.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr int moves_between_audits = 50;
/// So that a bot that gets nowhere still comes to an end.
constexpr int idle_moves_to_a_round = 5;
constexpr int longest_stride = 6;
constexpr int tries_at_a_cell = 3;
constexpr int homesickness = 3;
constexpr double wide_berth = 11;
constexpr double hungry_below = 0.6;
constexpr int copies_to_prepare = 3;
constexpr int spell_range = 6;
constexpr std::array attack_spells{"iceray", "acid", "bolt_2", "bolt"};

EntityRef necromancer(const Game& game) {
  for (const auto& [key, party] : game.npc.parties) {
    const auto* found = first(party->members, [](const EntityRef& each) { return each->ident == "necromancer"; });
    if (found && !is_dead(**found)) return *found;
  }
  return nullptr;
}

/// A rough measure, for choosing between two items of one slot.
int worth(const Entity& item) {
  const Item& fields = *item.item;
  return 2 * fields.bonus.value_or(0) + fields.level.value_or(0) + length(fields.mods.value_or(Mods{}));
}

bool is_upgrade(const Entity& item, const Entity& member) {
  const auto slot = item.item.view().slot;
  if (!slot || slot == Slot::Light || slot == Slot::Ring) return slot == Slot::Ring;
  const EntityRef& worn = member.character->equip[*slot];
  return !worn || (worn->item->category == item.item->category && worth(item) > worth(*worn));
}

class Bot {
 public:
  explicit Bot(Player& player) : game_{player.app().game}, hands_{player} {}

  void make_a_move() {
    hands_.clear_the_view();
    if (!game_.env.actor) return;
    if (game_.env.combat) return fight();
    if (lost_a_member()) return give_up();
    learn_from_defeat();
    if (!any_of(std::vector{game_.main_party.members}, [&](const EntityRef& member) { return look_after(*member); })) {
      travel();
    }
  }

 private:
  Entity& actor() const { return *game_.env.actor; }

  bool is_foe(const Entity& creature) const {
    return is_conscious(creature) && creature.party() && !in_main_party(creature) &&
           game_.main_party.is_hostile(*creature.party());
  }

  void give_up() {
    learn_from_defeat();
    hands_.reload();
    full_strength_ = game_.main_party.size();
  }

  void fight() {
    for (const PartyRef& party : game_.env.teams) {
      if (!party->is_main()) opponents_.insert(party->ident);
    }
    if (lost_a_member()) return give_up();
    const auto nearer = [&](const EntityRef& a, const EntityRef& b) {
      return Distance(*a, actor()) < Distance(*b, actor());
    };
    const auto foes = sorted(filtered(game_.env.order, [&](const EntityRef& each) { return is_foe(*each); }), nearer);
    if (!foes.empty() && can_act(game_, actor(), Duration::Partial)) {
      if (drink_if_dying()) return;
      if (any_of(foes, [&](const EntityRef& foe) { return strike(*foe); }) || close_in(*foes.front())) return;
    }
    hands_.clear_the_view();
    if (game_.env.combat) hands_.press_on_bar("wait");
  }

  bool drink_if_dying() {
    const auto heals = [](const EntityRef& item) { return !item->item->restorehp.empty(); };
    const EntityRef* cure = first(actor().container->inventory, heals);
    return health(actor()) < hungry_below / 2 && cure && consume(actor(), *cure);
  }

  /// Whether that took any of the actor's time.
  bool strike(Entity& foe) {
    const EntityRef striker = actor().ref();
    if (Distance(foe, actor()) > sight_radius || !can_see(game_, actor(), foe)) return false;
    const bool pressed = cast_at(foe) || hands_.deal_with(foe.cell(), {"flurry", "attack", "rapid shots", "shoot"});
    return pressed && (game_.env.actor != striker || !can_act(game_, *striker, Duration::Partial) || is_dead(foe));
  }

  bool cast_at(const Entity& foe) {
    if (Distance(foe, actor()) > spell_range) return false;
    const auto* ident =
        first(attack_spells, [&](const char* each) { return value_of(actor().character->spellbook, each) > 0; });
    if (!ident) return false;
    const bool cast = hands_.cast(game_.spells.at(*ident), foe.cell());
    hands_.clear_the_view();
    return cast;
  }

  bool close_in(const Entity& foe) {
    const Routes routes{game_, barred_};
    return routes.reaches(foe.cell()) && Distance(foe, actor()) >= 2 && follow(routes.way_to(foe.cell()));
  }

  bool consume(const Entity& member, EntityRef item) {
    return hands_.use(member, *item, item->item->fruit || item->item->berry ? "eat" : "drink");
  }

  /// Whether there was anything to do.
  bool look_after(Entity& member) {
    for (const EntityRef& item : std::vector{member.container->inventory}) {
      const bool is_food = !item->item->restorehp.empty() && !member.character->no_fruit;
      if (is_food && health(member) < hungry_below && consume(member, item)) return true;
      if (!considered_.insert(item).second) continue;
      if (item->book && !item->book->text.empty() && hands_.use(member, *item, "study")) return true;
      if (is_upgrade(*item, member) && hands_.use(member, *item, "equip")) return true;
    }
    if (ContainerSpace(member) == 0) {
      const auto is_gear = [](const EntityRef& item) { return item->item->slot.has_value(); };
      const EntityRef* spare = first(member.container->inventory, is_gear);
      if (spare && hands_.use(member, *EntityRef{*spare}, "drop")) return true;
    }
    return any_of(attack_spells, [&](const char* ident) { return prepare_more(member, game_.spells.find(ident)); });
  }

  bool prepare_more(const Entity& caster, const Spell* spell) {
    const Counts& book = caster.character->spellbook;
    if (!spell || !book.contains(spell->ident) || !can_prepare(game_, *spell)) return false;
    const int before = book.at(spell->ident);
    return before < copies_to_prepare && hands_.prepare(caster, *spell) && book.at(spell->ident) > before;
  }

  EntityRef loot_at(Point cell) const {
    if (game_.map.entities(cell).empty() || looted_.contains(cell)) return nullptr;
    for (const EntityRef& entity : entities_at(game_, cell)) {
      if (entity->character || entity->layer() == Layer::Wall || entity->fixture.view().owner) continue;
      if (entity->item ? !considered_.contains(entity) : !entity->container.view().inventory.empty()) return entity;
    }
    return nullptr;
  }

  /// Whoever has beaten the party is left alone until nothing else remains to be done.
  void learn_from_defeat() {
    if (std::exchange(deaths_seen_, game_.env.deaths) != game_.env.deaths) feared_.merge(opponents_);
    opponents_.clear();
  }

  bool lost_a_member() const { return game_.main_party.size() < full_strength_; }

  std::set<Point> cells_to_avoid() const {
    std::set<Point> cells = barred_;
    for (const std::string& ident : feared_) {
      const PartyRef party = game_.npc.get(ident);
      if (!party) continue;
      for (const EntityRef& foe : party->members) {
        const double berth = std::min(wide_berth, Distance(*foe, actor()) - 1);
        for (const Point cell : square_around(foe->cell(), static_cast<int>(wide_berth))) {
          if (Distance(cell, foe->cell()) <= berth) cells.insert(cell);
        }
      }
    }
    return cells;
  }

  /// Loot or a foe that is near, and above all near where the bot set out, since the danger grows from there.
  std::optional<Point> choose_goal(const Routes& routes) const {
    const auto is_goal = [&](Point cell) {
      const EntityRef creature = game_.map.entities(cell).empty() ? nullptr : creature_at(game_, cell);
      return loot_at(cell) || (creature && is_foe(*creature) && !looted_.contains(cell));
    };
    const auto effort = [&](Point cell) { return routes.steps_to(cell) + homesickness * from_home_.steps_to(cell); };
    auto goals = sorted(filtered(routes.cells(), is_goal), [&](Point a, Point b) { return effort(a) < effort(b); });
    return pop_front(goals);
  }

  void travel() {
    const Routes routes{game_, cells_to_avoid()};
    const std::optional<Point> goal = choose_goal(routes);
    if (!goal) {
      // The party has grown stronger meanwhile, and may have found a key.
      feared_.clear();
      return barred_.clear();
    }
    if (Distance(*goal, actor().cell()) >= 2) {
      if (!follow(routes.way_to(*goal)) && ++failures_[*goal] > tries_at_a_cell * tries_at_a_cell)
        looted_.insert(*goal);
    } else if (const EntityRef loot = loot_at(*goal)) {
      plunder(*loot);
    } else if (!hands_.deal_with(*goal, {"attack"})) {
      looted_.insert(*goal);
    }
  }

  /// Takes the next stretch of the way: some steps, a door or stairs.
  bool follow(const std::vector<Point>& way) {
    const auto is_obstacle = [&](Point cell) { return stairs_at(game_, cell) || shut_door_at(game_, cell); };
    const int clear = std::min(array_index_of(way, is_obstacle).value_or(length(way) - 1), longest_stride);
    if (clear == 0) return attempt(way.front(), pass(way.front()));
    for (int step = clear - 1; step >= 0; --step) {
      if (!creature_at(game_, way[step]) && hands_.walk_to(way[step])) return true;
    }
    return attempt(way.front(), hands_.walk_to(way.front()));
  }

  bool attempt(Point cell, bool worked) {
    if (!worked && ++failures_[cell] % tries_at_a_cell == 0) barred_.insert(cell);
    return worked;
  }

  bool pass(Point cell) {
    const int stairs_before = game_.env.stairs_taken;
    if (stairs_at(game_, cell)) return hands_.deal_with(cell, {"climb"}) && game_.env.stairs_taken > stairs_before;
    if (!shut_door_at(game_, cell)) return false;
    hands_.deal_with(cell, {"unlock", "pick lock"});
    if (hands_.deal_with(cell, {"open", "search", "flip"})) hands_.choose({"flip"});
    return !shut_door_at(game_, cell);
  }

  void plunder(Entity& loot) {
    const EntityRef kept = loot.ref();
    const Point cell = loot.cell();
    looted_.insert(cell);
    if (loot.state == State::Locked) hands_.deal_with(cell, {"unlock", "pick lock"});
    if (hands_.deal_with(cell, {"take all", "take"}) || !loot.container) return;
    if (hands_.choose({"open"}) && hands_.choose({"take all"})) return;
    for (const EntityRef& item : std::vector{loot.container->inventory}) hands_.take_shown(*item);
  }

  Game& game_;
  Hands hands_;
  Routes from_home_{game_, {}};
  int full_strength_ = game_.main_party.size();
  int deaths_seen_ = game_.env.deaths;
  std::set<std::string> opponents_;
  std::set<std::string> feared_;
  std::set<Point> looted_;
  std::set<Point> barred_;
  std::map<Point, int> failures_;
  std::set<EntityRef> considered_;
};

}  // namespace

void run_bot(Player& player, int rounds) {
  Game& game = player.app().game;
  require(game.IsInGame, "the bot needs a running game");
  // The editor can take every hero out of the game.
  require(game.env.actor != nullptr, "the bot needs a hero to play");
  Bot bot{player};
  for (int move = 1, idle_moves = 0; rounds > 0 && necromancer(game); ++move) {
    const int before = game.time.now();
    bot.make_a_move();
    const int passed = game.time.now() - before;
    if (passed > 0 || ++idle_moves % idle_moves_to_a_round == 0) rounds -= std::max(passed, 1);
    if (move % moves_between_audits == 0) audit(game);
  }
  audit(game);
  if (!necromancer(game)) game.log.line("The bot has slain the necromancer.");
}

}  // namespace tarnwick
