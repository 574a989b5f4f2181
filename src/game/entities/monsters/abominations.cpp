/*
 * Registers the cube, the ettin, two gazers, the giant and the werewolf. Each loader describes its
 * monster in a Creature and adds it through the one shared Kindred, and load_abominations lists
 * the loaders by name for LoadPlugins. Nearly everything here is data; the exception is the cube,
 * which also brings a function that alters the damage it is dealt.
 */
#include "game/base/plugins.h"
#include "game/entities/monsters/creature.h"
#include "game/entities/monsters/monsters.h"

namespace tarnwick::bestiary {
namespace {

// Repeats facts that are set elsewhere: the three doubled elements come from
// double_elemental_damage, and the four immunities from the list in add_cube. Change them
// together, or the help will mislead the player.
constexpr std::string_view cube_info =
    "A wall of clear jelly that sweeps the corridors clean of dust, rats and adventurers. It is very slow, and there "
    "is a great deal of it.\n\n"
    "Blades sink in to little purpose, but it takes double damage from @cold@, @electricity@ and @fire@. It cannot be "
    "blinded, charmed, knocked down or sent through a portal.\n\n"
    "Whatever it failed to digest still floats inside, so cubes often carry @treasure@.";

constexpr std::string_view ettin_info =
    "Two heads, one temper. They quarrel from dawn to dusk and agree only about you. One of them is always on "
    "watch.\n\n"
    "Do not stand still for its @flurry@: few survive the whole of it. Strike, step away, and make it walk.";

// Teleporting at will rests on the teleporter flag in add_gazer, which is separate from the
// teleport entry in its spell list.
constexpr std::string_view gazer_info =
    "A floating eye with a mind full of spells and no eyelid to soften its opinion of you.\n\n"
    "Gazers @teleport@ at will, so no front line will hold one back. Wear @energy resistance@, and spread out so that "
    "one blast cannot catch everybody.";

// That the bolt never runs out is the endless entry in add_gazer_red; fireball and shield have a
// plain 1 there.
constexpr std::string_view red_gazer_info =
    "A bloodshot cousin of the gazer, with one idea. It casts little but @bolt@, and never runs out.\n\n"
    "It can @teleport@ at will. Wear @energy resistance@, and keep the party spread out so that the lightning has "
    "nowhere to leap.";

// The rage and the damage resistance described here are the rage and dr fields in add_giant.
constexpr std::string_view giant_info =
    "From up there you look like something that has got into the larder. A giant needs no weapon, and a wounded one "
    "flies into a @rage@.\n\n"
    "Hit and run, and never trade blows. Light cuts are lost on its @damage resistance@: an @aimed shot@ does better.";

// Shared by all the loaders below. The werewolf is the only creature here that also fills in a
// race of its own.
constexpr Kindred abominations{.race = "abomination"};

// Doubles the matching parts in place and leaves the rest alone: 6 of Fire with 4 of some other
// kind becomes 12 and 4, so 16 in all. Two Cold parts are each doubled, and an empty list stays
// empty.
void double_elemental_damage(Game&, Entity&, DamageList& damage) {
  // Has to be a reference, or the doubling would change a copy and be lost.
  for (DamagePart& part : damage) {
    if (part.kind == Cold || part.kind == Fire || part.kind == Electricity) part.amount *= 2;
  }
}

void add_cube(Game& game) {
  // Fields that are not named keep the defaults of Creature, and those that are named must follow
  // its order of declaration. The same goes for the other creatures below.
  const Creature cube{.name = "cube",
                      .attack = 5,
                      .stats = {{27, 2, 45, 1, 1}},
                      .speed = 2,
                      .loot = {{"wand", 5, 10},
                               {"gloves", 4, 10},
                               {"helm", 3, 10},
                               {"boots", 5, 10},
                               {"belt", 4, 10},
                               {"ring", 3, 10},
                               {"necklace", 5, 10},
                               {"robe", 4, 10},
                               {"cloak", 3, 10},
                               {"staff", 5, 10},
                               {"item", 6, 10}},
                      .immune = {Knockdown, Portal, Charm, Blind},
                      .deadent = "corpse02",
                      .long_info = cube_info,
                      .custom_damage = double_elemental_damage};
  abominations.add(game, {{"cube", cube, "cube"}});
}

void add_ettin(Game& game) {
  // The watchful head of the help text is backed by Spot 20. Unlike the cube, which only has loot,
  // the ettin is also given equipment: a melee weapon and light armor.
  const Creature ettin{.name = "ettin",
                       .attack = 6,
                       .stats = {{26, 11, 21, 5, 1}},
                       .dr = 3,
                       .skills = {{Spot, 20}, {Climb, 20}},
                       .equip = {melee(Medium, Normal), light_armor(Normal)},
                       .loot = {{"necklace", Good, 5}, {"ring", Good, 5}},
                       .long_info = ettin_info};
  abominations.add(game, {{"ettin", ettin, "ettin"}});
}

void add_gazer(Game& game) {
  // The number beside a spell is a limited supply, in the place where the red gazer has endless
  // for its bolt. Bolt and iceray have the most here, with 3 each.
  const Creature gazer{.name = "gazer",
                       .attack = 2,
                       .stats = {{18, 20, 18, 18, 2}},
                       .speed = 6,
                       .skills = {{Spot, 12}, {Sneak, 4}, {Darkvision, 16}, {Climb, 20}},
                       .spells = {{"bolt", 3},
                                  {"web", 1},
                                  {"iceray", 3},
                                  {"undead", 2},
                                  {"blast", 1},
                                  {"teleport", 2},
                                  {"fireball", 2},
                                  {"psybomb", 1}},
                       .teleporter = true,
                       .deadent = "corpse02",
                       .long_info = gazer_info};
  abominations.add(game, {{"gazer", gazer, "gazer"}});
}

void add_gazer_red(Game& game) {
  // The only creature here without an attack value, so the default of Creature applies.
  const Creature red_gazer{.name = "red gazer",
                           .stats = {{8, 18, 17, 18, 2}},
                           .speed = 3,
                           .skills = {{Darkvision, 10}, {Climb, 20}},
                           .spells = {{"bolt", endless}, {"fireball", 1}, {"shield", 1}},
                           .teleporter = true,
                           .deadent = "corpse02",
                           .long_info = red_gazer_info};
  // The key, the name and the last string are three separate texts, "redgazer", "red gazer" and
  // "redeye", and changing one does not change the others.
  abominations.add(game, {{"redgazer", red_gazer, "redeye"}});
}

void add_giant(Game& game) {
  // Has no equipment, in keeping with a help text that says it needs no weapon. Skills can be
  // negative, as Spot is here.
  const Creature giant{.name = "giant",
                       .attack = 12,
                       .stats = {{33, 8, 28, 5, 11}},
                       .dr = 5,
                       .skills = {{Spot, -2}, {Darkvision, 2}, {Climb, 20}},
                       .rage = Threshold{.bonus = 4, .threshold = 0.5},
                       .long_info = giant_info};
  abominations.add(game, {{"giant", giant, "giant01"}});
}

void add_werewolf(Game& game) {
  // Has no long_info, so it keeps whatever Creature has by default. Its Climb of -10 is a penalty,
  // where the others that list Climb have 20.
  const Creature werewolf{.name = "werewolf",
                          .race = "human",
                          .attack = 5,
                          .stats = {{30, 26, 21, 11, 3}},
                          .speed = 8,
                          .dr = 5,
                          .er = 5,
                          .skills = {{Spot, 25}, {Sneak, 25}, {Darkvision, 25}, {Climb, -10}},
                          .equip = {special("necklace", Artifact)},
                          .bonuses = {{"regenerate", 5}},
                          .deadent = "corpse02"};
  abominations.add(game, {{"werewolf", werewolf, "wolf03"}});
}

}  // namespace

void load_abominations(Game& game) {
  LoadPlugins(game, "entities/monsters/abominations/",
              {{"cube", add_cube},
               {"ettin", add_ettin},
               {"gazer", add_gazer},
               {"gazer_red", add_gazer_red},
               {"giant", add_giant},
               {"werewolf", add_werewolf}});
}

}  // namespace tarnwick::bestiary
