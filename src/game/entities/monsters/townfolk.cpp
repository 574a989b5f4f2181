/*
 * Defines the people of the town and registers them as creatures of the human race. Each add
 * function describes one or more Creature records and passes them to `townfolk` in rows that start
 * with an id; load_townfolk lists those functions as plugins. Fields that a record leaves out keep
 * the defaults of Creature. Ids have to differ, while names and records may be shared.
 */
#include "game/base/plugins.h"
#include "game/entities/monsters/creature.h"
#include "game/entities/monsters/monsters.h"

namespace tarnwick::bestiary {
namespace {

constexpr Kindred townfolk{.race = "human"};

void add_alchemist(Game& game) {
  const Creature alchemist{.name = "alchemist",
                           .stats = {{9, 13, 12, 16, 13}},
                           .equip = {special("robe", Good)},
                           .spells = {{"bolt", 5}, {"blast", 1}}};
  townfolk.add(game, {{"alchemist01", alchemist, "peasant01"}});
}

// Two rows share one record, so a change to the farmer's numbers reaches both farmer01 and
// farmer02.
void add_farmer(Game& game) {
  const Creature farmer{.name = "farmer", .stats = {{15, 11, 13, 8, 14}}, .skills = {{Spot, 2}}};
  townfolk.add(game, {{"farmer01", farmer, "peasant06"}, {"farmer02", farmer, "peasant07"}});
}

// Three grades share the name "guard", so only the id tells them apart. Attack rises from 4
// through 7 to 9, and the shield comes in with the second grade.
void add_guard(Game& game) {
  const Creature deputy{.name = "guard",
                        .attack = 4,
                        .stats = {{16, 15, 16, 9, 11}},
                        .skills = {{Spot, 4}},
                        .equip = {melee(Medium, Normal), light_armor(Normal)}};
  const Creature sheriff{.name = "guard",
                         .attack = 7,
                         .stats = {{19, 16, 18, 11, 12}},
                         .skills = {{Spot, 6}},
                         .equip = {melee(Medium, Good), shield(Normal), light_armor(Good)}};
  // The only townsman with loot. As a LootOrder, Good stands for a level drawn by between(4, 5),
  // not for a quality to be rolled down as in gen_equip.
  const Creature captain{.name = "guard",
                         .attack = 9,
                         .stats = {{21, 18, 19, 13, 12}},
                         .skills = {{Spot, 6}},
                         .equip = {melee(Medium, Superior), shield(Good), light_armor(Good)},
                         .loot = {{"necklace", Good, 100}, {"skill_book", Good, 100}}};
  townfolk.add(game, {{"guard01", deputy, "peasantguard01"}});
  townfolk.add(game, {{"guard02", sheriff, "peasantguard02"}});
  townfolk.add(game, {{"guard03", captain, "peasantguard03"}});
}

void add_priest(Game& game) {
  const Creature priest{
      .name = "priest", .stats = {{9, 10, 10, 15, 16}}, .skills = {{Spot, 2}}, .spells = {{"flash", 3}, {"bolt", 2}}};
  townfolk.add(game, {{"priest01", priest, "peasant03"}});
}

void add_sage(Game& game) {
  // Artifact is the best the robe can be. If gen_equip rolls it down, it may end as Superior, Good
  // or Normal.
  const Creature old_sage{.name = "old sage",
                          .stats = {{9, 13, 12, 25, 13}},
                          .equip = {special("robe", Artifact)},
                          .spells = {{"bolt", 5}, {"blast", 2}, {"iceray", 2}, {"teleport", 1}, {"heal", 2}}};
  townfolk.add(game, {{"sage01", old_sage, "peasant08"}});
}

void add_smith(Game& game) {
  const Creature smith{.name = "smith",
                       .attack = 2,
                       .stats = {{16, 11, 13, 15, 11}},
                       .skills = {{PickLock, 10}},
                       .equip = {melee(Medium, Superior)}};
  townfolk.add(game, {{"smith01", smith, "peasant05"}});
}

}  // namespace

void load_townfolk(Game& game) {
  // The first name of each pair is the plugin's, not a creature's id: "guard" brings in guard01,
  // guard02 and guard03.
  LoadPlugins(game, "entities/monsters/townfolk/",
              {{"alchemist", add_alchemist},
               {"farmer", add_farmer},
               {"guard", add_guard},
               {"priest", add_priest},
               {"sage", add_sage},
               {"smith", add_smith}});
}

}  // namespace tarnwick::bestiary
