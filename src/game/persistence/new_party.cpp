/*
 * Builds the main party from copies of the chosen characters and starts a new game with it on the
 * saved world. LoadWorld only queues the load of the world; once that is done, load_new_party
 * resets the game-wide counters, equips and places the members, turns the view to the leader,
 * saves and starts the intro. The order matters, because a caster's kit adds to the mushroom stock
 * that the reset fills. The bonus is handed down the whole way: 0 picks the plain kit, other
 * values a kit by best stat, and higher ones more random spells for the very intelligent.
 */
#include "game/persistence/new_party.h"

#include <set>

#include "game/action/action.h"
#include "game/base/env.h"
#include "game/base/frontend.h"
#include "game/base/game.h"
#include "game/base/game_time.h"
#include "game/base/prototypes.h"
#include "game/character/attributes.h"
#include "game/character/equipment.h"
#include "game/character/npc.h"
#include "game/character/party.h"
#include "game/character/perception.h"
#include "game/dialog/intro.h"
#include "game/entities/items/items.h"
#include "game/magic/mushrooms.h"
#include "game/magic/spell.h"
#include "game/persistence/archiver.h"
#include "game/persistence/load_game.h"
#include "game/persistence/save_game.h"
#include "game/treasure/generate.h"
#include "game/treasure/pgc_treasure.h"
#include "host/host.h"
#include "host/light/light.h"
#include "host/map/map.h"
#include "host/map/minimap.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr int starting_mushrooms = 5;
constexpr int morning_light = 5;
constexpr Rect overworld{0, 0, 192, 192};

/// Hands a new character its belongings.
class Outfitter {
 public:
  Outfitter(Game& game, Entity& character, int bonus) : game_{game}, character_{character}, bonus_{bonus} {}

  void leaders_kit() {
    equip(game_.items.make("torch01"));
    for (const auto ident : {"world_map", "warporb", "keyring"}) give(game_.items.make(ident));
  }

  void heirloom_ring() { give(game_.pgc_treasure.special_item(game_.random.between(1, 9), SpecialKind::Ring)); }

  void wood_and_leather() {
    equip(game_.items.make("leather01"));
    // The two weapons are decided apart: a character with a bonus in both stats gets the club and
    // the bow, one with a bonus in neither gets neither.
    if (stat_bonus(character_, Stat::Str) > 0) equip(game_.items.make("club01"));
    if (stat_bonus(character_, Stat::Dex) > 0) equip(game_.items.make("shortbow01"));
    if (character_.race == "halfelf") off_hand_weapon(Quality::Poor);
  }

  void kit_for_best_stat() {
    switch (best_stat()) {
      case Stat::Str: fighters_kit(); break;
      case Stat::Dex: rogues_kit(); break;
      case Stat::Int: casters_kit(); break;
      // Con is the only stat of best_stat that is left for this case. It brings a large weapon and
      // no armor.
      default: equip(melee_weapon(game_, WeaponSize::Large, quality()));
    }
    // Bonus 1 brings no belt; 2 asks for special_item with 4, and 3 with 6.
    if (character_.race == "wolf" && bonus_ > 1) equip(game_.pgc_treasure.special_item(2 * bonus_, SpecialKind::Belt));
    if (character_.race == "halfelf") off_hand_weapon(quality());
  }

 private:
  void equip(const EntityRef& item) { equip_item(game_, character_, item); }
  void give(const EntityRef& item) { insert_item(game_, character_, item); }

  // Not reached with bonus 0, which equip_character sends to wood_and_leather. Bonus 1 is always
  // Normal, 2 draws from three grades, and 3 can no longer give Normal.
  Quality quality() {
    using enum Quality;
    if (bonus_ == 1) return Normal;
    return random_item(game_.random, bonus_ == 2 ? std::vector{Normal, Good, Superior} : std::vector{Good, Superior});
  }

  Stat best_stat() const {
    Stat best = Stat::Str;
    // Only a strictly higher value displaces the best so far, so a tie goes to the earlier in the
    // order Str, Int, Dex, Con. Str 14, Int 16, Dex 16 and Con 12 give Int; four equal values give
    // Str.
    for (const Stat other : {Stat::Int, Stat::Dex, Stat::Con}) {
      if (stat(character_, other) > stat(character_, best)) best = other;
    }
    return best;
  }

  void fighters_kit() {
    const ArmorKind weight = game_.random.roll(2) == 1 ? ArmorKind::Medium : ArmorKind::Heavy;
    equip(armor(game_, weight, quality()));
    // A shield comes only with the medium weapon, never with the large one.
    if (game_.random.roll(20) > 9) {
      equip(melee_weapon(game_, WeaponSize::Medium, quality()));
      equip(armor(game_, ArmorKind::Shield, quality()));
    } else {
      equip(melee_weapon(game_, WeaponSize::Large, quality()));
    }
  }

  void rogues_kit() {
    equip(armor(game_, ArmorKind::Light, quality()));
    equip(ranged_weapon(game_, quality()));
    equip(melee_weapon(game_, WeaponSize::Small, quality()));
  }

  void casters_kit() {
    equip(ranged_weapon(game_, quality()));
    equip(armor(game_, ArmorKind::Light, quality()));
    PGCTreasure& wands = game_.pgc_treasure;
    equip(bonus_ == best_starting_bonus ? wands.high_power_wand() : wands.low_power_wand());
    // The stock belongs to the game and not to the character, so casters add up: with bonus 3, two
    // of them raise each color from 5 to 23.
    for (const Flavor color : mushroom_colors) game_.mushrooms.stock[color] += 3 * bonus_;
    give_scroll("scroll_of_escape", 1);
    // Besides the scroll of escape, bonus 1 brings one random scroll, 2 brings three and 3 brings
    // five.
    for (int i = 0; i < 2 * bonus_ - 1; ++i) {
      const std::string_view ident = random_item(game_.random, scroll_idents);
      give_scroll(ident, game_.random.roll(4) + 1);
    }
  }

  void give_scroll(std::string_view ident, int power_level) {
    const EntityRef scroll = game_.items.make(ident);
    scroll->item->power_level = power_level;
    give(scroll);
  }

  void off_hand_weapon(Quality grade) {
    const EntityRef weapon = melee_weapon(game_, WeaponSize::Small, grade);
    weapon->item->offhand = true;
    equip(weapon);
  }

  Game& game_;
  Entity& character_;
  int bonus_;
};

// Teaches one random spell of the level and stores `count` for it. Forbidden spells and those
// already in the book are left out, so repeated draws at one level bring different spells. When
// none is left, the book stays as it is.
void draw_spell(Game& game, Character& caster, int level, int count) {
  std::vector<std::string> unknown;
  for (const auto& [ident, spell] : game.spells.all()) {
    const bool open_to_it = !caster.no_spells.contains(ident) && !caster.spellbook.contains(ident);
    if (spell.level == level && open_to_it) unknown.push_back(ident);
  }
  if (const auto ident = pop_random(game.random, unknown)) caster.spellbook[*ident] = count;
}

void reset_pools_and_counters(Game& game) {
  // Blocks and creature parties all count as changed from here on, since a save that is not forced
  // writes only those marked so.
  game.archiver.init_blocks(Touched::Yes);
  for (const auto& [key, party] : game.npc.parties) party->touched = Touched::Yes;
  game.frontend().load_options();
  for (const Flavor color : mushroom_colors) game.mushrooms.stock[color] = starting_mushrooms;
  game.time.rounds = 0;
  game.env.step_frac = 0;
  game.main_party.keys.clear();
  game.main_party.key_history.clear();
}

// Needs at least one starting point for each member, as each takes one out of the shuffled list
// and no two share an entry.
void place_party(Game& game, std::vector<Point> points, int bonus) {
  shuffle(game.random, points);
  for (const EntityRef& member : game.main_party.members) {
    equip_character(game, *member, member == game.main_party.leader(), bonus);
    assign_spells(game, *member, bonus);
    member->set_cell(pop_front(points).value());
    game.map.insert(member);
    update_light(game, *member);
  }
}

// Needs the party in place and the world loaded: the leader becomes the actor, and the minimap
// takes its size from the map.
void open_eyes(Game& game) {
  Host& host = game.host;
  game.log.line("setting minimap to {}x{}", game.map.size().w, game.map.size().h);
  host.minimap.reset(game.map.size());
  host.minimap.set_zone(overworld);
  host.minimap.shown = true;
  game.env.set_actor(*game.main_party.leader());
  host.light.reset();
  host.light.set_ambient(morning_light);
  host.light.update();
  pause(game);
}

void load_new_party(Game& game, std::vector<Point> starting_points, int bonus) {
  reset_pools_and_counters(game);
  place_party(game, std::move(starting_points), bonus);
  open_eyes(game);
  // saving_refused reads this flag, so one left over from a party that died would keep the
  // SaveGame below from queueing anything.
  game.env.party_fallen = false;
  // A forced save replaces the whole folder, and only once the new game is all on the disk.
  SaveGame(game, true);
  start_intro(game, *game.main_party.leader());
}

}  // namespace

// The members are clones, so the numbering and all that the game does to them later leave the
// given characters alone.
void form_main_party(Game& game, const std::vector<EntityRef>& characters) {
  game.main_party.remove_all();
  std::set<std::string> used;
  for (const EntityRef& character : characters) {
    const EntityRef member = character->clone();
    member->set_layer(Layer::Creature);
    // The first of an ident keeps it, and each later one counts up until its ident is free: three
    // times "guard" become "guard", "guard1" and "guard2". A numbered member takes the new ident
    // as its name too.
    for (int number = 1; !used.insert(member->ident).second; ++number) {
      member->ident = member->name = character->ident + std::to_string(number);
    }
    game.main_party.insert_member(member);
  }
}

void LoadWorld(Game& game, int bonus) {
  // This runs after LoadWorld has returned, so the bonus is captured by value, and the game must
  // outlive the queued load.
  load_world_only(game, [&game, bonus](std::vector<Point> points) { load_new_party(game, std::move(points), bonus); });
}

void equip_character(Game& game, Entity& character, bool is_leader, int bonus) {
  Outfitter outfitter{game, character, bonus};
  if (is_leader) outfitter.leaders_kit();
  game.log.line("Starting adventure with bonus {}", bonus);
  if (character.race == "vampyr") outfitter.heirloom_ring();
  if (bonus == 0) {
    outfitter.wood_and_leather();
  } else {
    outfitter.kit_for_best_stat();
  }
}

// The extra spells of gnome and eldar depend on race and intelligence alone, not on the bonus.
// They are drawn first, so the later draws pass over them.
void assign_spells(Game& game, Entity& character, int bonus) {
  Character& caster = *character.character;
  const int intelligence = caster.stats[Stat::Int];
  if (character.race == "gnome" && intelligence >= 16) draw_spell(game, caster, 2, 2);
  if (character.race == "eldar" && intelligence >= 18) draw_spell(game, caster, 3, 3);
  // Each spell has its own threshold: intelligence 15 brings vision and bolt, 17 brings flash as
  // well.
  for (const auto& [ident, needed] : {std::pair{"flash", 17}, {"vision", 15}, {"bolt", 14}}) {
    if (intelligence >= needed && !caster.no_spells.contains(ident)) caster.spellbook[ident] = 1;
  }
  // From 18 on, bonus 1 or less brings one spell of level 1, bonus 2 adds one of level 2, and
  // bonus 3 makes that two of level 2 and adds one of level 3.
  if (intelligence < 18) return;
  draw_spell(game, caster, 1, 1);
  if (bonus > 1) draw_spell(game, caster, 2, 1);
  if (bonus > 2) {
    draw_spell(game, caster, 2, 1);
    draw_spell(game, caster, 3, 1);
  }
}

}  // namespace tarnwick
