#include "bot.h"

#include <map>
#include <set>
#include <tuple>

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
#include "host/host.h"
#include "host/map/map.h"
#include "host/map/minimap.h"
#include "player.h"
#include "routes.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr int moves_between_audits = 50;
/// So that a bot that gets nowhere still comes to an end.
constexpr int idle_moves_to_a_round = 5;
/// A bot that has got nowhere for so long starts again from what it sees, since what it remembers holds it back.
constexpr int idle_moves_to_forget = 100;
constexpr int longest_stride = 6;
constexpr int tries_at_a_cell = 3;
constexpr int homesickness = 3;
constexpr double wide_berth = 11;
constexpr int dread_radius = 2;
/// Far enough for a lit foe to be lost from view.
constexpr double out_of_sight = 2 * sight_radius;
/// How much stronger than the party a band may look before the bot walks round it.
constexpr double odds = 1.0;
constexpr double hungry_below = 0.6;
/// Between fights the party's healer mends every wound but a scratch before it goes on.
constexpr double whole_below = 0.85;
constexpr int copies_to_prepare = 3;
constexpr int spell_range = 6;
/// Then the party goes down for the necromancer, and takes only what lies by its way.
constexpr int rounds_of_exploring = 3000;
constexpr int detour = 8;
/// After a defeat the bot gathers strength for so many moves before it goes through a band it would rather walk round.
/// Moves and not rounds, since no time passes while the party has nothing to do, and a reload turns the clock back.
constexpr int moves_to_recover = 1000;
/// Strongest first; flash, which only blinds most foes, last.
constexpr std::array attack_spells{"banish", "fireball", "iceray", "acid", "drain", "bolt_2", "bolt", "flash"};
/// Whom banish sends out of the world.
constexpr std::array banishable{"extraplanar", "undead", "demon", "earth", "water", "air", "fire"};
constexpr auto healing_spell = "heal";
/// Heals every member round the caster.
constexpr auto healing_all_spell = "heal_all";
constexpr double healing_all_reach = 2;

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

/// Hit points still standing, a rough measure of a side's strength.
int might(const std::vector<EntityRef>& members) {
  int sum = 0;
  for (const EntityRef& member : members) {
    if (is_conscious(*member)) sum += member->character->hp.current;
  }
  return sum;
}

/// A ring goes on a bare hand, or else in place of the right hand's.
const EntityRef& ring_to_replace(const Character& record) {
  const auto& equip = record.equip;
  return equip[Slot::RingRight] && !equip[Slot::RingLeft] ? equip[Slot::RingLeft] : equip[Slot::RingRight];
}

bool is_upgrade(const Entity& item, const Entity& member) {
  const auto slot = item.item.view().slot;
  if (!slot || slot == Slot::Light) return false;
  if (slot == Slot::Ring) {
    const EntityRef& worn = ring_to_replace(*member.character);
    return !worn || worth(item) > worth(*worn);
  }
  const EntityRef& worn = member.character->equip[*slot];
  return !worn || (worn->item->category == item.item->category && worth(item) > worth(*worn));
}

class Bot {
 public:
  explicit Bot(Player& player) : game_{player.app().game}, hands_{player} {}

  void make_a_move() {
    recovery_left_ = std::max(recovery_left_ - 1, 0);
    count_the_rounds();
    hands_.clear_the_view();
    if (!game_.env.actor) return;
    if (game_.env.combat) return fight();
    if (lost_a_member()) return give_up();
    learn_from_defeat();
    if (heal_the_hurt(whole_below) || hand_to_the_healer()) return;
    if (!any_of(std::vector{game_.main_party.members}, [&](const EntityRef& member) { return look_after(*member); })) {
      travel();
    }
  }

  int rounds_played() const { return rounds_played_; }
  int reloads() const { return hands_.reloads; }
  /// Counted in floors below the forest, which is 0.
  int deepest() const { return deepest_; }

  /// The floors are told apart by the minimap's zone, which a climb changes, and numbered by the way that the party
  /// first climbed into each.
  void note_the_floor() {
    const auto zone = game_.host.minimap.zone();
    const Rect here = zone.value_or(Rect{});
    if (here == zone_seen_) return;
    const auto known = floors_.find(std::tuple{here.x, here.y, here.w, here.h});
    const int floor = known != floors_.end() ? known->second : floor_ + (last_climb_ == Climb::Up ? -1 : 1);
    floors_.emplace(std::tuple{here.x, here.y, here.w, here.h}, floor);
    floor_ = floor;
    deepest_ = std::max(deepest_, floor);
    zone_seen_ = here;
  }

  /// The rounds the bot has played, which go on counting when a reload turns the clock back.
  void count_the_rounds() {
    const int now = game_.time.now();
    rounds_played_ += std::max(now - std::exchange(clock_seen_, now), 0);
  }

  void forget() {
    looted_.clear();
    barred_.clear();
    failures_.clear();
    considered_.clear();
    goal_.reset();
    set_out_from_.clear();
    nothing_left_near_home_ = false;
  }

 private:
  Entity& actor() const { return *game_.env.actor; }

  bool is_foe(const Entity& creature) const {
    return is_conscious(creature) && creature.party() && !in_main_party(creature) &&
           game_.main_party.is_hostile(*creature.party());
  }

  /// The game saves after every fight, so a loss stands; only the death screen brings back an earlier state.
  void give_up() {
    learn_from_defeat();
    full_strength_ = game_.main_party.size();
    set_out_from_.clear();
  }

  void fight() {
    if (!fight_began_at_) fight_began_at_ = actor().cell();
    for (const PartyRef& party : game_.env.teams) {
      if (!party->is_main()) opponents_.insert(party->ident);
    }
    if (lost_a_member()) return give_up();
    // The necromancer's fall ends the game, whatever his guards still stand, so he is struck first.
    const auto nearer = [&](const EntityRef& a, const EntityRef& b) {
      const bool a_leads = a->ident == "necromancer";
      const bool b_leads = b->ident == "necromancer";
      if (a_leads != b_leads) return a_leads;
      return Distance(*a, actor()) < Distance(*b, actor());
    };
    const auto foes = sorted(filtered(game_.env.order, [&](const EntityRef& each) { return is_foe(*each); }), nearer);
    if (!foes.empty() && can_act(game_, actor(), Duration::Partial)) {
      if (heal_the_hurt(hungry_below / 2) || drink_if_dying()) return;
      if (any_of(foes, [&](const EntityRef& foe) { return strike(*foe); }) || close_in(*foes.front()) || back_off(foes))
        return;
    }
    hands_.clear_the_view();
    if (game_.env.combat) hands_.press_on_bar("wait");
  }

  /// The actor heals the most hurt member in reach, if he has the spell ready; or heals all round him at once.
  bool heal_the_hurt(double below) {
    const Counts& book = actor().character->spellbook;
    const bool one = value_of(book, healing_spell) > 0;
    if (!one && value_of(book, healing_all_spell) <= 0) return false;
    const double reach = one ? spell_range : healing_all_reach;
    const auto in_need = [&](const EntityRef& member) {
      return is_conscious(*member) && health(*member) < below && Distance(*member, actor()) <= reach;
    };
    const auto hurt = sorted(filtered(game_.main_party.members, in_need),
                             [](const EntityRef& a, const EntityRef& b) { return health(*a) < health(*b); });
    if (hurt.empty()) return false;
    const char* ident = one ? healing_spell : healing_all_spell;
    const int before = value_of(book, ident);
    hands_.cast(game_.spells.at(ident), one ? hurt.front()->cell() : actor().cell());
    hands_.clear_the_view();
    return value_of(book, ident) < before;
  }

  /// Outside a fight, whoever has the healing spell ready takes the lead while anyone is hurt. Tapping a member makes
  /// him the leader.
  bool hand_to_the_healer() {
    const auto hurt = [&](const EntityRef& member) { return is_conscious(*member) && health(*member) < whole_below; };
    const auto heals = [&](const EntityRef& member) {
      return member != game_.env.actor && is_conscious(*member) &&
             (value_of(member->character->spellbook, healing_spell) > 0 ||
              value_of(member->character->spellbook, healing_all_spell) > 0);
    };
    if (!any_of(game_.main_party.members, hurt)) return false;
    const EntityRef* healer = first(game_.main_party.members, heals);
    return healer && hands_.tap_cell((*healer)->cell()) && game_.env.actor == *healer;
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
    const auto fits = [&](std::string_view each) {
      return value_of(actor().character->spellbook, each) > 0 && (each != "banish" || has_item(banishable, foe.race));
    };
    const auto* ident = first(attack_spells, fits);
    if (!ident) return false;
    const bool cast = hands_.cast(game_.spells.at(*ident), foe.cell());
    hands_.clear_the_view();
    return cast;
  }

  bool close_in(const Entity& foe) {
    const Routes routes{game_, barred_};
    return routes.reaches(foe.cell()) && Distance(foe, actor()) >= 2 && follow(routes.way_to(foe.cell()));
  }

  /// Out of reach of a foe that the bot can neither strike nor reach, a fight ends by itself once both sides have lost
  /// track of each other. Foes that do not come on are left behind until the party no longer sees them.
  bool back_off(const std::vector<EntityRef>& foes) {
    const auto safety = [&](Point cell) {
      double nearest = out_of_sight;
      for (const EntityRef& foe : foes) nearest = std::min(nearest, Distance(cell, foe->cell()));
      return nearest;
    };
    const Routes routes{game_, barred_};
    const auto within_a_stride = [&](Point cell) {
      return routes.steps_to(cell) <= longest_stride && !creature_at(game_, cell) && !stairs_at(game_, cell) &&
             !shut_door_at(game_, cell);
    };
    auto refuges =
        sorted(filtered(routes.cells(), within_a_stride), [&](Point a, Point b) { return safety(a) > safety(b); });
    const double here = safety(actor().cell());
    return any_of(refuges, [&](Point cell) { return safety(cell) > here && hands_.walk_to(cell); });
  }

  bool consume(const Entity& member, EntityRef item) {
    return hands_.use(member, *item, item->item->fruit || item->item->berry ? "eat" : "drink");
  }

  /// Whether there was anything to do.
  bool look_after(Entity& member) {
    for (const EntityRef& item : std::vector{member.container->inventory}) {
      const bool is_fruit = item->item->fruit || item->item->berry;
      const bool is_food = !item->item->restorehp.empty() && !(is_fruit && member.character->no_fruit);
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
    const auto prepare = [&](const char* ident) { return prepare_more(member, game_.spells.find(ident)); };
    return any_of(attack_spells, prepare) || prepare(healing_spell) || prepare(healing_all_spell);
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
  /// So is the place where that fight began: a trap or an ambush there brings the same foes under a new name.
  void learn_from_defeat() {
    if (std::exchange(deaths_seen_, game_.env.deaths) != game_.env.deaths) {
      feared_.merge(opponents_);
      if (fight_began_at_) dreaded_.insert(*fight_began_at_);
      recovery_left_ = moves_to_recover;
      daring_ = false;
    }
    opponents_.clear();
    fight_began_at_.reset();
  }

  bool lost_a_member() const { return game_.main_party.size() < full_strength_; }

  /// Whoever has beaten the party before, or looks too strong for it unless the party has nothing else left to try.
  bool is_dangerous(const Party& party) const {
    return feared_.contains(party.ident) || (!daring_ && might(party.members) > odds * might(game_.main_party.members));
  }

  std::set<Point> cells_to_avoid() const {
    std::set<Point> cells = barred_;
    for (const Point place : dreaded_) {
      for (const Point cell : square_around(place, dread_radius)) cells.insert(cell);
    }
    for (const auto& [ident, party] : game_.npc.parties) {
      if (!game_.main_party.is_hostile(*party) || !is_dangerous(*party)) continue;
      for (const EntityRef& foe : party->members) {
        if (!is_conscious(*foe)) continue;
        const double berth = std::min(wide_berth, Distance(*foe, actor()) - 1);
        for (const Point cell : square_around(foe->cell(), static_cast<int>(wide_berth))) {
          if (Distance(cell, foe->cell()) <= berth) cells.insert(cell);
        }
      }
    }
    return cells;
  }

  bool is_goal(Point cell) const {
    const EntityRef creature = game_.map.entities(cell).empty() ? nullptr : creature_at(game_, cell);
    return loot_at(cell) ||
           (creature && is_foe(*creature) && !is_dangerous(*creature->party()) && !looted_.contains(cell));
  }

  /// Loot or a foe that is near, and above all near where the bot set out, since the danger grows from there.
  std::optional<Point> choose_goal(const Routes& routes) const {
    const auto effort = [&](Point cell) { return routes.steps_to(cell) + homesickness * from_home_.steps_to(cell); };
    auto goals = sorted(filtered(routes.cells(), [&](Point cell) { return is_goal(cell); }),
                        [&](Point a, Point b) { return effort(a) < effort(b); });
    return pop_front(goals);
  }

  /// Loot right by the way, or else the necromancer himself.
  std::optional<Point> goal_on_the_way_down(const Routes& routes) const {
    const EntityRef boss = necromancer(game_);
    if (!boss || !routes.reaches(boss->cell())) return std::nullopt;
    const auto* loot =
        first(routes.cells(), [&](Point cell) { return routes.steps_to(cell) <= detour && loot_at(cell); });
    return loot ? *loot : boss->cell();
  }

  /// Once the party has explored for long enough, or has run out of what it dares to do near home.
  bool is_time_to_go_down() const {
    return rounds_played_ >= rounds_of_exploring || (!goal_ && nothing_left_near_home_);
  }

  void travel() {
    // Round whoever is too strong if the bot can, and through them if it must.
    const Routes wary{game_, cells_to_avoid()};
    if (is_time_to_go_down() && (go_down(wary) || fetch_a_key(wary))) return;
    if (is_time_to_go_down() && recovery_left_ == 0) {
      const Routes bold{game_, barred_};
      if (go_down(bold) || fetch_a_key(bold)) return;
    }
    // Sticking to a goal keeps the bot from going back and forth over stairs.
    if (!goal_ || !is_goal(*goal_) || !wary.reaches(*goal_)) goal_ = choose_goal(wary);
    nothing_left_near_home_ = !goal_;
    if (!goal_) {
      // The party may have found a key meanwhile. No time passes while it stands still, so it waits for no courage
      // to try a band that only looks too strong; one that beats it is feared from then on.
      barred_.clear();
      daring_ = true;
      return;
    }
    head_for(wary, *goal_);
  }

  bool go_down(const Routes& routes) {
    const auto goal = goal_on_the_way_down(routes);
    if (goal) head_for(routes, *goal);
    return goal.has_value();
  }

  /// A locked door may stand between the party and the necromancer, and the party may not yet know which. Any key it
  /// lacks could be that door's.
  bool fetch_a_key(const Routes& routes) {
    const auto* found = first(routes.cells(), [&](Point cell) { return holds_a_new_key(cell); });
    if (found) head_for(routes, *found);
    return found != nullptr;
  }

  bool holds_a_new_key(Point cell) const {
    if (game_.map.entities(cell).empty() || looted_.contains(cell)) return false;
    const auto is_new_key = [&](const EntityRef& item) {
      const auto code = item->lock.view().keycode;
      return code && !any_of(game_.main_party.keys, [&](const EntityRef& key) { return key->lock->keycode == code; });
    };
    return any_of(entities_at(game_, cell), [&](const EntityRef& entity) {
      return !entity->character && entity->container && can_unlock(game_, *entity) &&
             any_of(entity->container->inventory, is_new_key);
    });
  }

  void head_for(const Routes& routes, Point goal) {
    if (Distance(goal, actor().cell()) >= 2) {
      const std::vector<Point> way = routes.way_to(goal);
      const bool stalled = is_stalled(goal);
      if ((!follow(way) || stalled) && ++failures_[goal] > tries_at_a_cell * tries_at_a_cell) {
        looted_.insert(goal);
        barred_.insert(way.front());
      }
    } else if (const EntityRef loot = loot_at(goal)) {
      plunder(*loot);
    } else if (!hands_.deal_with(goal, {"attack"})) {
      looted_.insert(goal);
    }
  }

  /// Whether the bot sets out for that goal from where it has set out before: strides can come to nothing, or go round
  /// in a ring, when the party is gathered back or a trap throws the walker.
  bool is_stalled(Point goal) { return !set_out_from_[goal].insert(actor().cell()).second; }

  /// Takes the next stretch of the way: some steps, a door or stairs.
  bool follow(const std::vector<Point>& way) {
    const auto is_obstacle = [&](Point cell) { return stairs_at(game_, cell) || shut_door_at(game_, cell); };
    const int clear = array_index_of(way, is_obstacle).value_or(length(way) - 1);
    if (clear == 0) return attempt(way.front(), pass(way.front()));
    // Walls hide some cells from the view and members stand on others, so when a stride cannot be tapped the bot
    // looks further along.
    std::vector<int> steps;
    for (int step = std::min(clear, longest_stride) - 1; step >= 0; --step) steps.push_back(step);
    for (int step = longest_stride; step < std::min(clear, 3 * longest_stride); ++step) steps.push_back(step);
    if (any_of(steps, [&](int step) { return !creature_at(game_, way[step]) && hands_.walk_to(way[step]); }))
      return true;
    // Tapping a member would only make him the leader.
    const EntityRef standing = creature_at(game_, way.front());
    return attempt(way.front(), !(standing && in_main_party(*standing)) && hands_.walk_to(way.front()));
  }

  bool attempt(Point cell, bool worked) {
    if (!worked && ++failures_[cell] % tries_at_a_cell == 0) barred_.insert(cell);
    return worked;
  }

  bool pass(Point cell) {
    const int stairs_before = game_.env.stairs_taken;
    if (const EntityRef stairs = stairs_at(game_, cell)) {
      last_climb_ = stairs->route->dir;
      return hands_.deal_with(cell, {"climb"}) && game_.env.stairs_taken > stairs_before;
    }
    if (!shut_door_at(game_, cell)) return false;
    hands_.deal_with(cell, {"unlock", "pick lock"});
    if (hands_.deal_with(cell, {"open", "search", "flip"})) hands_.choose({"flip"});
    if (const EntityRef door = shut_door_at(game_, cell); door && door->container) flip_the_switch(*door);
    return !shut_door_at(game_, cell);
  }

  /// A secret door shows its switch in its grid, as a picture with no caption.
  void flip_the_switch(const Entity& door) {
    const auto is_switch = [](const EntityRef& item) { return item->fixture.view().secret_door; };
    const EntityRef* found = first(door.container->inventory, is_switch);
    if (found && hands_.tap_cell(door.cell())) hands_.use_shown(**found, "flip");
  }

  void plunder(Entity& loot) {
    const EntityRef kept = loot.ref();
    const Point cell = loot.cell();
    looted_.insert(cell);
    if (loot.state == State::Locked) hands_.deal_with(cell, {"unlock", "pick lock"});
    if (hands_.deal_with(cell, {"take all", "take"}) || !loot.container) return;
    if (hands_.choose({"open"}) && hands_.choose({"take all"})) return;
    for (const EntityRef& item : std::vector{loot.container->inventory}) hands_.use_shown(*item, "take");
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
  std::optional<Point> goal_;
  bool nothing_left_near_home_ = false;
  bool daring_ = false;
  std::optional<Point> fight_began_at_;
  std::set<Point> dreaded_;
  int recovery_left_ = 0;
  int clock_seen_ = game_.time.now();
  int rounds_played_ = 0;
  std::map<Point, std::set<Point>> set_out_from_;
  std::set<EntityRef> considered_;
  std::optional<Climb> last_climb_;
  Rect zone_seen_ = game_.host.minimap.zone().value_or(Rect{});
  std::map<std::tuple<int, int, int, int>, int> floors_{
      {std::tuple{zone_seen_.x, zone_seen_.y, zone_seen_.w, zone_seen_.h}, 0}};
  int floor_ = 0;
  int deepest_ = 0;
};

}  // namespace

void run_bot(Player& player, int rounds) {
  Game& game = player.app().game;
  require(game.IsInGame, "the bot needs a running game");
  // The editor can take every hero out of the game.
  require(game.env.actor != nullptr, "the bot needs a hero to play");
  Bot bot{player};
  for (int move = 1, idle_moves = 0, idle_streak = 0; rounds > 0 && necromancer(game); ++move) {
    const int before = game.time.now();
    const Point start = game.env.actor ? game.env.actor->cell() : Point{};
    bot.make_a_move();
    bot.note_the_floor();
    const int passed = game.time.now() - before;
    if (passed > 0 || ++idle_moves % idle_moves_to_a_round == 0) rounds -= std::max(passed, 1);
    const bool went_nowhere = passed == 0 && game.env.actor && game.env.actor->cell() == start;
    idle_streak = went_nowhere ? idle_streak + 1 : 0;
    if (idle_streak == idle_moves_to_forget) bot.forget();
    if (move % moves_between_audits == 0) audit(game);
  }
  audit(game);
  const bool won = !necromancer(game);
  if (won) game.log.line("The bot has slain the necromancer.");
  fmt::print("bot: won={:d} rounds={} deaths={} reloads={} floor={}\n", won, bot.rounds_played(), game.env.deaths,
             bot.reloads(), bot.deepest());
}

}  // namespace tarnwick
