/*
 * Peoples the world with parties of enemies: groves, vaults, overworld, caves, settlements,
 * dungeon floors and cave buildings. The usual path is to settle the level of the place, choose a
 * race, work out an amount, and put a party on free cells or in an alcove. Levels and races are
 * stored in the regions and buildings, where later steps read them. Dungeon floors and vaults keep
 * their enemies out of rooms with stairs, so the stairs must have been assigned to rooms before.
 */
#include "game/generators/forest/enemies.h"

#include "game/base/game.h"
#include "game/character/party.h"
#include "game/generators/families/enemy_parties.h"
#include "game/generators/forest/alcove_decorators/decorators.h"
#include "game/generators/forest/ground.h"
#include "game/generators/forest/parties.h"
#include "game/generators/forest/regions.h"
#include "util/dice.h"
#include "util/text.h"

namespace tarnwick {
namespace {

/// How far a small band of strong creatures is above the level of its place.
constexpr int elite_bonus = 3;
constexpr int guard_size = 9;
constexpr int friendship = 100;
/// A region of this many points has a family for each alcove.
constexpr int mixed_region_size = 1024;

struct LevelBand {
  int lowest;
  int highest;
  double share_of_alcoves;
};
// A region whose level is below 1 belongs to no band, and populate_band gives it no party.
constexpr std::array<LevelBand, 3> level_bands{{{1, 3, 0.3}, {4, 6, 0.33}, {7, highest_level, 0.4}}};

double elite_amount(Random& random) { return 1 + d4.roll(random); }

FamilyKey demons_or_undead(Random& random) { return d2.roll(random) == 1 ? FamilyKey::Demons : FamilyKey::Undead; }

/// Largest first.
std::vector<Room> stairless_rooms(const Building& building) {
  return largest_first(filtered(building.rooms, [](const Room& room) { return !room.has_stairs; }));
}

/// Settles the building's family, and answers the rooms that it may live in.
std::vector<Room> move_in(Game& game, Building& building, std::string_view kind) {
  // The level must be set by now, because the race is drawn for it.
  building.race = random_race_for(game, *building.level, Biome::Dungeon);
  std::vector<Room> rooms = stairless_rooms(building);
  game.log.line("Filtered out {} {} rooms with stairs.", building.rooms.size() - rooms.size(), kind);
  return rooms;
}

/// Fills the first `count` of the rooms, and at least one, by their size.
std::vector<PartyRef> populate_rooms(Game& game, const Building& building, std::vector<Room> rooms, int count) {
  constexpr double cells_per_member = 10;
  constexpr int crowded_above_level = 6;
  require(!rooms.empty(), "every room has stairs");
  // Keeps only the largest rooms. The count must not exceed the number of rooms, or resize would
  // add blank ones; the callers pass half of them at most.
  rooms.resize(static_cast<std::size_t>(std::max(1, count)));

  std::vector<PartyRef> parties;
  for (const Room& room : rooms) {
    const auto cells = vacant_cells(game, room.rect);
    // For 25 free cells, a roll of 2 and level 8 this is 2.5 + 1 + 2, or 5.5.
    const double amount = length(cells) / cells_per_member + d3.roll(game.random) - 1 +
                          std::max(0, *building.level - crowded_above_level);
    // A small room can stay empty: 8 free cells, a roll of 1 and a level of 6 or less give only
    // 0.8.
    if (amount > 1) parties.push_back(create_enemy_party(game, cells, {building.race, *building.level, amount}));
  }
  return parties;
}

PartyRef make_lair(Game& game, Building& floor) {
  constexpr int extraplanar_above_level = 7;
  const auto rooms = stairless_rooms(floor);
  require(!rooms.empty(), "every room has stairs");
  // The raised level and the new race replace those of the floor, even when populate_rooms has
  // already peopled it with the old ones. The choice of race below tests the raised level.
  floor.level = std::min(*floor.level + elite_bonus, hell_level);
  floor.race = *floor.level > extraplanar_above_level ? FamilyKey::Extraplanar : demons_or_undead(game.random);
  const double amount = d2.roll(game.random);
  return create_enemy_party(game, vacant_cells(game, rooms.front().rect), {floor.race, *floor.level, amount});
}

void populate_band(Forest& forest, const std::vector<RegionAlcove>& alcoves, const LevelBand& band) {
  auto chosen = shuffled(forest.random, filtered(alcoves, [&](const RegionAlcove& each) {
                           return *each.region->level >= band.lowest && *each.region->level <= band.highest;
                         }));
  if (chosen.empty()) return;
  // Rounds down but keeps at least one: 7 alcoves at a share of 0.4 give 2, and 2 alcoves at 0.3
  // give 1.
  chosen.resize(std::max<std::size_t>(1, static_cast<std::size_t>(length(chosen) * band.share_of_alcoves)));

  for (const auto& [region, alcove] : chosen) {
    const int level = *region->level;
    const auto race = region->race ? region->race : random_race_for_region(forest, *region);
    // The division drops the remainder: level 4 adds 1 and level 5 adds 2. With both rolls, the
    // amount at level 4 lies between 3 and 7.
    double amount = d4.roll(forest.random) + (level + 1) / 3;
    // A statement of its own keeps the two rolls in a fixed order, which C++ does not promise for
    // the operands of a sum.
    amount += d2.roll(forest.random);
    create_party_in_region(forest, *region, *alcove, {race, level, amount});
  }
}

void populate_cave(Forest& forest, Cave& cave, int party_level) {
  const AlcoveDecorator warp_stone = black_stone(cave.rect);
  bool has_warp_stone = false;
  // The shuffle lets chance decide which of the fitting alcoves gets the cave's one warp stone.
  for (Region* region : shuffled(forest.random, pointers_to(cave.regions))) {
    // Set even for a region with stairs, which then stays without enemies.
    region->level = cave.level;
    if (!region->stairs.empty()) continue;
    for (const GrownAlcove& alcove : region->alcoves) {
      const auto race = random_race_for_region(forest, *region);
      const double amount = d4.roll(forest.random) + 3;
      // The stone comes first, so that nobody is put on its cell.
      if (const auto site = has_warp_stone ? std::nullopt : warp_stone.validate(forest, *region, alcove)) {
        warp_stone.decorate_alcove(forest, *site);
        has_warp_stone = true;
      }
      create_party_in_region(forest, *region, alcove, {race, party_level, amount});
    }
  }
}

void populate_house(Forest& forest, Building& house, FamilyKey race, int level_bonus, double amount) {
  house.level = std::min(forest.dmap.at(house.rect.origin()) + level_bonus, hell_level);
  std::vector<Point> roomiest;
  for (const Room& room : house.rooms) {
    // Compares free cells and not the size of the rooms, so a large but crowded room can lose to a
    // smaller one.
    if (auto cells = vacant_cells(forest.game, room.rect); cells.size() > roomiest.size()) roomiest = std::move(cells);
  }
  create_enemy_party(forest.game, roomiest, {race, *house.level, amount});
}

/// Answers the free cells of the largest stairless room, and leaves the building only its other stairless rooms.
/// Without such a room, raises `failure` when there is one.
std::optional<std::vector<Point>> reserve_boss_room(Game& game, Building& building, std::string_view failure = {}) {
  // The reserved room leaves the building's list for good, so later calls that pick from the list
  // cannot fill it.
  building.rooms = stairless_rooms(building);
  if (const auto room = pop_front(building.rooms)) return vacant_cells(game, room->rect);
  if (!failure.empty()) fail(failure);
  game.log.line("Boss Room not reserved!");
  return std::nullopt;
}

}  // namespace

void generate_special_enemies(Forest& forest, const std::vector<Region*>& vaults) {
  for (Region* vault : vaults) {
    require(!vault->alcoves.empty(), "a guarded grove has no alcove");
    // The level of the whole grove is taken at its first point.
    vault->level = std::min(forest.dmap.at(vault->points.front()) + elite_bonus, highest_level);
    const auto race = random_race_for_region(forest, *vault);
    create_party_in_region(forest, *vault, vault->alcoves.front(), {race, *vault->level, elite_amount(forest.random)});
  }
}

void generate_enemies_in_dungeon_vaults(Forest& forest) {
  Game& game = forest.game;
  game.log.line("Generating enemies in dungeon vaults");
  const auto pairs = shuffled(game.random, forest.over_under_vault_pairs);
  // The last one stays deserted.
  for (std::size_t number = 1; number < pairs.size(); ++number) {
    const auto [over, under] = pairs[number - 1];
    // The vault takes its level from the region above it, and move_in needs that level for the
    // race.
    under->level = level_for_region(forest, *over);
    const auto rooms = move_in(game, *under, "vault");
    if (rooms.empty()) {
      game.log.line("No rooms left in vault {}", number);
    } else {
      populate_rooms(game, *under, rooms, length(rooms) / 2);
    }
    // The race goes up even when the vault had no rooms left. generate_enemies_in_overworld keeps
    // a race that it finds already set.
    if (under->race) over->race = under->race;
  }
}

void generate_enemies_in_overworld(Forest& forest) {
  std::vector<Region*> regions = combined_arrays(combined_arrays(forest.chambers, forest.halls), forest.open_regions);
  // An over-vault is often a chamber or hall already, and its alcoves would count twice.
  for (const VaultPair& pair : forest.over_under_vault_pairs) {
    if (!has_item(regions, pair.over_vault)) regions.push_back(pair.over_vault);
  }

  for (Region* region : regions) {
    // A region skipped here may have no level, but it also has no alcove through which
    // populate_band would read one.
    if (region->alcoves.empty()) continue;
    region->level = level_for_region(forest, *region);
    if (!region->race && length(region->points) < mixed_region_size)
      region->race = random_race_for_region(forest, *region);
  }
  const auto alcoves = alcoves_of(regions);
  for (const LevelBand& band : level_bands) populate_band(forest, alcoves, band);
}

void generate_enemies_in_caves(Forest& forest) {
  for (Cave& cave : forest.top_caves()) populate_cave(forest, cave, cave.level);
  // The parties here are one level below hell_level, while the regions still take the cave's own
  // level.
  populate_cave(forest, forest.bottom_cave(), hell_level - 1);
}

void generate_enemies_in_reserved(Forest& forest) {
  forest.game.log.line("Generating enemies in reserved areas");
  Random& random = forest.random;
  Settlements& reserved = forest.reserved;
  const FamilyKey townsfolk = demons_or_undead(random);
  // Town and village get different families, whichever way the roll goes.
  const FamilyKey villagers = townsfolk == FamilyKey::Demons ? FamilyKey::Undead : FamilyKey::Demons;

  // The sort reorders the stored town itself, so positions taken earlier no longer hold. Only the
  // two largest houses are peopled.
  reserved.town = largest_first(std::move(reserved.town));
  for (Building& house : std::span{reserved.town}.first(std::min<std::size_t>(2, reserved.town.size()))) {
    populate_house(forest, house, townsfolk, elite_bonus, elite_amount(random));
  }
  for (Building& house : reserved.village) {
    // Rolled before the call, because the order in which arguments are evaluated is not fixed and
    // the amount needs a roll too.
    const int level_bonus = d2.roll(random);
    populate_house(forest, house, villagers, level_bonus, 5 + d4.roll(random));
  }
  populate_house(forest, reserved.tower, FamilyKey::Demons, elite_bonus, elite_amount(random));
}

std::vector<PartyRef> generate_enemies_in_dungeon(Game& game, DungeonStack& stack, bool no_empty_floor) {
  const std::vector<Building*> order = shuffled(game.random, pointers_to(stack));
  // With 4 floors and no_empty_floor unset, the first 3 in shuffled order are peopled, and the
  // third and fourth each have an even chance of a lair, so the fourth may stay empty. With it
  // set, all 4 are peopled and only the last can get a lair. The unset case needs at least 2
  // floors, because populated - 1 is where the second loop starts.
  const std::size_t populated = order.size() - (no_empty_floor ? 0 : 1);

  std::vector<PartyRef> parties;
  for (Building* floor : std::span{order}.first(populated)) {
    const auto rooms = move_in(game, *floor, "dungeon");
    insert_table(parties, populate_rooms(game, *floor, rooms, length(rooms) / 2 - 1));
  }
  for (Building* floor : std::span{order}.subspan(populated - 1)) {
    if (d100.roll(game.random) > 50) parties.push_back(make_lair(game, *floor));
  }
  return parties;
}

void generate_final_encounter(Forest& forest) {
  Game& game = forest.game;
  // Comes before the servants are made, so that none of them is put in the boss's room. The last
  // floor needs two stairless rooms or more: one is taken here, and populate_rooms fails when no
  // other is left.
  const auto boss_room = reserve_boss_room(game, forest.hell_dungeon.back(), "Need to regen everything!");
  const auto servants = generate_enemies_in_dungeon(game, forest.hell_dungeon, true);

  const PartyRef court = create_enemy_party(game, *boss_room, {FamilyKey::Bosses, highest_level, 1});
  forest.boss = court->leader();
  require(forest.boss, "Need to regen everything!");
  forest.boss->character->death_text =
      "Congratulations! You've slain the necromancer in the bowels of the deepest dungeon!";
  create_enemy_party(game, *boss_room, {FamilyKey::Extraplanar, hell_level, guard_size}, court);

  for (const PartyRef& party : servants) {
    // Affinity is raised on both sides, from the servants to the court and back.
    party->mod_affinity(*court, friendship);
    court->mod_affinity(*party, friendship);
  }
}

void generate_cave_building_guards(Forest& forest) {
  Game& game = forest.game;
  for (Cave& cave : forest.underground_caves) {
    if (!cave.building) continue;
    // The building's level must be set before this runs.
    const int level = std::min(*cave.building->level + 1, hell_level);
    auto races = good_races_for(game, level, Biome::Dungeon);
    const auto race_names = transformed_array(races, [](FamilyKey race) { return std::string{name_of(race)}; });
    game.log.line("Populating the cave dungeons with boss party of races {}", joined(race_names, ", "));
    const auto room = reserve_boss_room(game, *cave.building);
    // Without a failure message reserve_boss_room only logs that it found no room, so the lack of
    // one is caught here.
    require(room, "a cave's building has no room for its guards");
    create_enemy_party(game, *room, {pop_random(game.random, races), level, guard_size});
  }
}

}  // namespace tarnwick
