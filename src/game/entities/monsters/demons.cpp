/*
 * Registers a balrog, five demons and four imps under the race demon, in four groups. load_demons
 * pairs a name with an add function for LoadPlugins; each function fills its Creature tables and
 * passes them to demons.add together with idents and pictures. Two different texts are needed, so
 * the kindred holds none and the demon and imp tables bring their own. One table can serve several
 * members, which then differ in ident and picture alone.
 */
#include "game/base/plugins.h"
#include "game/entities/monsters/creature.h"
#include "game/entities/monsters/monsters.h"

namespace tarnwick::bestiary {
namespace {

constexpr std::string_view demon_info =
    "Demons are not from here, and resent the journey. Some prefer the sword and some the spell; most have a few "
    "@imps@ in tow to take the blame.\n\n"
    "They resist both @magic@ and @physical attacks@, and fire most of all. A few heavy blows do more than many light "
    "ones.";

constexpr std::string_view imp_info =
    "The smallest change of the infernal realms. Imps fight badly and cast spitefully, and are no great danger, unless "
    "the @demon@ they run errands for is just behind them.";

// With no text here, a creature that leaves out long_info gets none: load skips an empty text and
// does not touch the one in the behaviour. The balrog is such a case.
constexpr Kindred demons{.race = "demon"};

void add_balrog(Game& game) {
  // A ring is ordered twice, as two entries of the equip list, so the second is no slip to be
  // tidied away. Sneak becomes -100 outright, since furnisher assigns the ranks and does not add
  // them to what is there.
  const Creature balrog{.name = "balrog",
                        .attack = 12,
                        .power = 5,
                        .stats = {{39, 18, 28, 26, 18}},
                        .speed = 10,
                        .dr = 12,
                        .er = 12,
                        .fr = 10,
                        .skills = {{Spot, 20}, {Sneak, -100}, {Darkvision, 20}, {Climb, 12}},
                        .equip = {melee(Medium, Artifact), light_armor(Artifact), special("belt", Artifact),
                                  special("cloak", Artifact), special("robe", Artifact), special("ring", Artifact),
                                  special("ring", Artifact), special("gloves", Artifact), special("boots", Artifact)},
                        .spells = {{"web", 1}, {"undead", 3}, {"blast", 4}, {"bolt", 4}}};
  demons.add(game, {{"balrog01", balrog, "balrog"}});
}

void add_demons(Game& game) {
  const Creature demon{.name = "demon",
                       .attack = 7,
                       .stats = {{26, 16, 24, 18, 13}},
                       .speed = 7,
                       .dr = 8,
                       .er = 3,
                       .fr = 4,
                       .skills = {{Spot, 8}, {Sneak, 8}, {Darkvision, 16}, {Climb, 8}},
                       .equip = {melee(Medium, Good), shield(Good), light_armor(Good)},
                       .long_info = demon_info};
  // The name is still demon, the same as for the weaker kind above. The difference lies in the
  // numbers, such as dr 10 over 8, and in the spells, which the weaker kind lacks.
  const Creature greater_demon{
      .name = "demon",
      .attack = 8,
      .power = 2,
      .stats = {{28, 14, 26, 20, 13}},
      .speed = 6,
      .dr = 10,
      .er = 4,
      .fr = 5,
      .skills = {{Spot, 10}, {Sneak, 2}, {Darkvision, 16}, {Climb, 12}},
      .equip = {melee(Medium, Good), shield(Good), light_armor(Good)},
      .spells =
          {{"blast", 2}, {"teleport", 1}, {"fireball", 2}, {"push", 2}, {"psybomb", 1}, {"drain", 1}, {"shield", 1}},
      .long_info = demon_info};
  // The teleporter flag is copied to the character record on its own and stands beside the single
  // teleport among the spells. Speed is not given, so it is 5, against 7 and 6 for the demons
  // above.
  const Creature demon_lord{
      .name = "demon lord",
      .attack = 9,
      .power = 4,
      .stats = {{30, 12, 20, 22, 13}},
      .dr = 12,
      .er = 5,
      .fr = 7,
      .skills = {{Spot, 14}, {Darkvision, 16}, {Climb, 12}},
      .equip = {melee(Medium, Superior), light_armor(Superior), special("belt", Superior), special("ring", Good)},
      .spells = {{"web", 1},
                 {"blast", 4},
                 {"teleport", 1},
                 {"fireball", 4},
                 {"push", 4},
                 {"psybomb", 2},
                 {"drain", 2},
                 {"shield", 2}},
      .teleporter = true,
      .long_info = demon_info};
  // demon01 and demon02 share one table, as do demon03 and demon04. Since load runs once per
  // member, each still gets its own prototype and generate hook, but a change to a shared table
  // alters both.
  demons.add(game, {{"demon01", demon, "demon01"},
                    {"demon02", demon, "demon02"},
                    {"demon03", greater_demon, "demon03"},
                    {"demon04", greater_demon, "demon04"},
                    {"demon05", demon_lord, "demon05"}});
}

// From one imp to the next attack, dr and er go up by one, from 1 to 3. Strength rises from 14 to
// 16 while dexterity drops from 17 to 15; fr stays at 4 and the equipment stays Poor.
void add_impfighter(Game& game) {
  const Creature imp{.name = "imp",
                     .attack = 1,
                     .stats = {{14, 17, 9, 13, 3}},
                     .speed = 4,
                     .dr = 1,
                     .er = 1,
                     .fr = 4,
                     .skills = {{Spot, 2}, {Sneak, 6}, {Darkvision, 8}, {Climb, 2}},
                     .equip = {melee(Medium, Poor), shield(Poor), light_armor(Poor)},
                     .long_info = imp_info};
  const Creature tough_imp{.name = "imp",
                           .attack = 2,
                           .stats = {{15, 16, 10, 13, 3}},
                           .speed = 4,
                           .dr = 2,
                           .er = 2,
                           .fr = 4,
                           .skills = {{Spot, 2}, {Sneak, 6}, {Darkvision, 8}, {Climb, 2}},
                           .equip = {melee(Medium, Poor), shield(Poor), light_armor(Poor)},
                           .long_info = imp_info};
  const Creature tougher_imp{.name = "imp",
                             .attack = 3,
                             .stats = {{16, 15, 12, 13, 3}},
                             .speed = 4,
                             .dr = 3,
                             .er = 3,
                             .fr = 4,
                             .skills = {{Spot, 2}, {Sneak, 6}, {Darkvision, 8}, {Climb, 2}},
                             .equip = {melee(Medium, Poor), shield(Poor), light_armor(Poor)},
                             .long_info = imp_info};
  // The picture numbers run one ahead of the idents: imp01 wears imp02, and so on up to imp04 with
  // imp05 in the group below.
  demons.add(game, {{"imp01", imp, "imp02"}, {"imp02", tough_imp, "imp03"}, {"imp03", tougher_imp, "imp04"}});
}

void add_imptrickster(Game& game) {
  // Attack is not set and stays 0, so its offence rests on power 2 and the spells. Its fr of 8 is
  // twice that of the fighting imps.
  const Creature imp_trickster{
      .name = "imp trickster",
      .power = 2,
      .stats = {{13, 17, 10, 16, 3}},
      .speed = 4,
      .dr = 1,
      .er = 4,
      .fr = 8,
      .skills = {{Spot, 4}, {Sneak, 6}, {Darkvision, 8}, {Climb, 2}},
      .equip = {melee(Medium, Poor), light_armor(Poor)},
      .spells = {{"bolt", 2}, {"web", 2}, {"iceray", 2}, {"push", 2}, {"fireball", 2}, {"psybomb", 1}, {"drain", 1}},
      .long_info = imp_info};
  demons.add(game, {{"imp04", imp_trickster, "imp05"}});
}

}  // namespace

void load_demons(Game& game) {
  LoadPlugins(game, "entities/monsters/demons/",
              {{"balrog", add_balrog},
               {"demons", add_demons},
               {"impfighter", add_impfighter},
               {"imptrickster", add_imptrickster}});
}

}  // namespace tarnwick::bestiary
