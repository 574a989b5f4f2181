/*
 * Defines the undead, from zombies to liches, and registers them through one shared Kindred. Each
 * add function fills Creature records with stats, gear, spells and a description, then adds them
 * in rows that start with an id; load_undead lists these functions as plugins. Several rows may
 * share a record, and several records a description. The two vampires also carry burn_in_light as
 * their damage hook, which wears down the very resistances and regeneration that their records
 * give them. The descriptions repeat facts from the records in prose, so the two must be changed
 * together.
 */
#include "game/base/feedback.h"
#include "game/base/plugins.h"
#include "game/entities/monsters/creature.h"
#include "game/entities/monsters/monsters.h"

namespace tarnwick::bestiary {
namespace {

// Weapons are covered by the `dr` of 20 or 30 in the records and spells by the lack of any `er`.
// Giving a ghost energy resistance would make this text false.
constexpr std::string_view ghost_info =
    "Weapons pass through a ghost as through a cold draught. But very little is holding it here, and almost any "
    "harmful @spell@ will cut the thread.";

// Each promise here has its place in add_lich: the endless spells, `dr` and `er` at 10, regenerate
// at 5, and Charm, Banish and Portal among the immunities. Web is left out of the text because it
// has a single use. The @ signs stand in pairs round a term.
constexpr std::string_view lich_info =
    "A wizard who read the last page of the book and declined to close it. Centuries of study have left nothing but "
    "bone and expertise.\n\n"
    "Its @bolts@, @ice rays@, @blasts@ and @skeletons@ never run out. It resists weapons and spells alike, "
    "@regenerates@, and cannot be charmed, banished or sent through a portal.\n\n"
    "You will not outlast it. Bring everything you have at once, and it will leave you a splendid wardrobe.";

constexpr std::string_view ragged_bones_info =
    "A heap of odd bones, not all from the same owner. Only a thread of necromancy keeps it upright, and none is "
    "spared for thinking.";

// Shared by five records, from the plain skeleton to the lord, so it has to fit them all. Those
// who "remember their spells" are the lord and the mage; the other three have none.
constexpr std::string_view skeleton_info =
    "The necromancer is not particular. Soldiers, pilgrims, lords and their gravediggers have all been called back to "
    "work.\n\n"
    "They keep the trades they had in life: most swing a sword, but some remember their @spells@.\n\n"
    "Like all the undead, they are hurt by a @flash@ of light.";

// The part about light describes burn_in_light, which takes the strength away without ever giving
// it back.
constexpr std::string_view vampire_info =
    "Well dressed, well spoken and always hungry. A vampire has a collector's taste for @magic items@, and many spells "
    "to add to the collection with.\n\n"
    "It resists weapons and magic, and it @regenerates@. Every @flash@ of light burns some of that away for good: "
    "dazzle it first, then strike.";

// The faster healing is the 12 under regenerate, against 5 for the younger vampire. The
// resistances of the two are equal.
constexpr std::string_view ancient_vampire_info =
    "This one remembers when the forest was an acorn. It wears the finest @magic items@ of a dozen heroes, each of "
    "whom had a plan.\n\n"
    "It @regenerates@ faster than most parties can wound it. Each @flash@ of light weakens its healing and its "
    "resistances for good, so bring plenty.";

constexpr std::string_view zombie_info =
    "Necromancy got it to its feet and then lost interest. It is slow and dim, and will wait while you walk round it.";

// Shared by every add function below, so a change here reaches all the undead at once.
constexpr Kindred undead{.race = "undead"};

/// What the light takes never comes back.
void burn_in_light(Game& game, Entity& vampire, DamageList& damage) {
  // The hook needs an entity with a character record, since the pointer is used without a test. It
  // takes the damage list by reference but only reads it, so the blow itself is neither raised nor
  // lowered here.
  Character& record = *vampire.character;
  for (const DamagePart& part : damage) {
    // Counts parts, not points: a blow with two light parts costs two steps, however small or
    // large the amounts in them are.
    if (part.kind != Effect::Light) continue;
    // The three numbers drop together by one and stop at 0. From 7, 7 and 5, five light parts
    // leave 2, 2 and 0; a sixth takes the first two to 1 and leaves regeneration at 0. The key
    // must be spelt as in the vampires' `bonuses`, or the healing would never weaken.
    for (int* strength : {&record.base_dr, &record.base_er, &record.bonuses["regenerate"]}) {
      *strength = std::max(*strength - 1, 0);
    }
    // Comes after the numbers have been lowered, so that whatever it sets off sees the new values.
    vampire.changed();
    float_text(game, vampire, "The light! It burns!");
  }
}

// Three grades that share the speed, the immunity to Blind and the description. They have no gear
// and no attack value, and every spell they know is endless, so they do not weaken as a fight goes
// on.
void add_ghost(Game& game) {
  const Creature ghost{.name = "ghost",
                       .power = 2,
                       .stats = {{1, 100, 1, 16, 1}},
                       .speed = 3,
                       .dr = 20,
                       .spells = {{"bolt", endless}, {"iceray", endless}, {"undead", endless}, {"drain", endless}},
                       .immune = {Blind},
                       .deadent = "none",
                       .long_info = ghost_info};
  // Bears the same name as the first ghost and is told apart by its id. It trades half of the
  // second stat, 50 for 100, for one more point of power and the spells push and shield.
  const Creature old_ghost{.name = "ghost",
                           .power = 3,
                           .stats = {{1, 50, 1, 18, 1}},
                           .speed = 3,
                           .dr = 20,
                           .spells = {{"bolt", endless},
                                      {"iceray", endless},
                                      {"undead", endless},
                                      {"push", endless},
                                      {"drain", endless},
                                      {"shield", endless}},
                           .immune = {Blind},
                           .deadent = "none",
                           .long_info = ghost_info};
  // Has the old ghost's spells to the letter. What sets it apart is power 4, `dr` 30 and 20 in the
  // fourth stat.
  const Creature spectre{.name = "spectre",
                         .power = 4,
                         .stats = {{1, 50, 1, 20, 1}},
                         .speed = 3,
                         .dr = 30,
                         .spells = {{"bolt", endless},
                                    {"iceray", endless},
                                    {"undead", endless},
                                    {"push", endless},
                                    {"drain", endless},
                                    {"shield", endless}},
                         .immune = {Blind},
                         .deadent = "none",
                         .long_info = ghost_info};
  undead.add(game, {{"ghost01", ghost, "ghost"}, {"ghost02", old_ghost, "ghost02"}, {"ghost03", spectre, "ghost03"}});
}

// Seven orders, each for an Artifact, which is a ceiling when gen_equip handles them. With rolls
// of 8, 6 and 3 an item falls all the way: 8 misses 9, 6 + 2 misses 9, and 3 + 4 misses 8, so it
// ends as Normal. It cannot end as Poor, since no downgrade leads there.
void add_lich(Game& game) {
  const Creature lich{
      .name = "lich",
      .attack = 5,
      .stats = {{13, 11, 25, 26, 24}},
      .speed = 4,
      .dr = 10,
      .er = 10,
      .skills = {{Spot, 16}, {Sneak, 16}, {Darkvision, 16}, {Climb, 20}},
      .equip = {melee(Medium, Artifact), light_armor(Artifact), special("helm", Artifact), special("cloak", Artifact),
                special("robe", Artifact), special("boots", Artifact), special("belt", Artifact)},
      .spells = {{"bolt_2", endless},
                 {"web", 1},
                 {"iceray", endless},
                 {"undead", endless},
                 {"blast", endless},
                 {"teleport", endless},
                 {"drain", endless}},
      .immune = {Charm, Portal, Banish, Blind},
      .bonuses = {{"regenerate", 5}},
      .long_info = lich_info};
  undead.add(game, {{"lich", lich, "lich"}});
}

// The lowest of the armed skeletons, with 1 for both attack and `dr`. Poor is kept as ordered,
// because the downgrade table has no row that starts from it.
void add_ragged_bones(Game& game) {
  const Creature ragged_bones{.name = "ragged bones",
                              .attack = 1,
                              .stats = {{17, 13, 6, 7, 11}},
                              .dr = 1,
                              .skills = {{Spot, 2}},
                              .equip = {melee(Medium, Poor), shield(Poor), light_armor(Poor)},
                              .immune = {Blind},
                              .long_info = ragged_bones_info};
  undead.add(game, {{"skel01A", ragged_bones, "skel01"}});
}

// One step above ragged bones: attack and `dr` go from 1 to 2, and medium armor takes the place of
// light.
void add_skeleton(Game& game) {
  const Creature skeleton{.name = "skeleton",
                          .attack = 2,
                          .stats = {{17, 14, 8, 8, 11}},
                          .dr = 2,
                          .skills = {{Spot, 3}},
                          .equip = {melee(Medium, Poor), shield(Poor), medium_armor(Poor)},
                          .immune = {Blind},
                          .long_info = skeleton_info};
  // Eight ids for one record, so they differ in looks at most. The numbers of the two columns do
  // not run side by side: 02D goes with skel06 but 02E with skel08, because skel07 belongs to a
  // skeleton fighter.
  undead.add(game, {{"skel01B", skeleton, "skel02"},
                    {"skelfighter02A", skeleton, "skel03"},
                    {"skelfighter02B", skeleton, "skel04"},
                    {"skelfighter02C", skeleton, "skel05"},
                    {"skelfighter02D", skeleton, "skel06"},
                    {"skelfighter02E", skeleton, "skel08"},
                    {"skelfighter02F", skeleton, "skel09"},
                    {"skelfighter02G", skeleton, "skel10"}});
}

// Attack and `dr` both rise to 3. The weapon is ordered as Normal, which is not rolled down
// either, so the gear of this grade is as fixed in quality as that of the lower ones.
void add_skeleton_fighter(Game& game) {
  const Creature skeleton_fighter{.name = "skeleton fighter",
                                  .attack = 3,
                                  .stats = {{18, 13, 10, 8, 10}},
                                  .dr = 3,
                                  .skills = {{Spot, 4}},
                                  .equip = {melee(Medium, Normal), shield(Poor), heavy_armor(Poor)},
                                  .immune = {Blind},
                                  .long_info = skeleton_info};
  undead.add(game, {{"skelfighter03A", skeleton_fighter, "skel07"},
                    {"skelfighter03B", skeleton_fighter, "skel11"},
                    {"skelfighter03C", skeleton_fighter, "skel12"}});
}

// Three ids lead to the same record and the same third entry, so they are alike in all that is set
// here. They stay separate creatures by id, and none can be dropped without losing that id.
void add_skeleton_lord(Game& game) {
  // Mixes blade and magic: attack 7 is the highest among the skeletons, but only drain is endless.
  // The other spells are counted, eight castings in all, from 3 + 2 + 1 + 2.
  const Creature skeleton_lord{
      .name = "skeleton lord",
      .attack = 7,
      .power = 1,
      .stats = {{23, 14, 20, 18, 9}},
      .dr = 5,
      .er = 5,
      .skills = {{Spot, 8}},
      .equip = {melee(Medium, Artifact), medium_armor(Superior), special("robe", Superior), special("helm", Superior)},
      .spells = {{"bolt_2", 3}, {"web", 2}, {"iceray", 1}, {"undead", 2}, {"drain", endless}},
      .immune = {Blind},
      .long_info = skeleton_info};
  undead.add(game, {{"skellord01A", skeleton_lord, "skellord06"},
                    {"skellord01B", skeleton_lord, "skellord06"},
                    {"skellord02", skeleton_lord, "skellord06"}});
}

// The caster among the skeletons. It has no weapon order and only attack 2, but matches the lord's
// 5 in `dr` and `er`. Apart from the endless drain, its spells add up to 17 castings.
void add_skeleton_mage(Game& game) {
  const Creature skeleton_mage{.name = "skeleton mage",
                               .attack = 2,
                               .power = 2,
                               .stats = {{11, 13, 18, 21, 9}},
                               .dr = 5,
                               .er = 5,
                               .skills = {{Spot, 10}},
                               .equip = {medium_armor(Normal), special("robe", Superior), special("helm", Superior)},
                               .spells = {{"bolt", 5},
                                          {"bolt_2", 2},
                                          {"iceray", 2},
                                          {"undead", 3},
                                          {"blast", 2},
                                          {"fireball", 2},
                                          {"drain", endless},
                                          {"shield", 1}},
                               .immune = {Blind},
                               .long_info = skeleton_info};
  undead.add(game, {{"skelmage01", skeleton_mage, "skelmage03"}});
}

// Completes the ladder of plain fighters, where attack and `dr` are equal at each grade: 1, 2, 3
// and now 4. Since its gear is ordered as Normal throughout, none of it is rolled down.
void add_skeleton_mighty(Game& game) {
  const Creature mighty_skeleton{.name = "mighty skeleton",
                                 .attack = 4,
                                 .stats = {{19, 15, 14, 7, 9}},
                                 .dr = 4,
                                 .skills = {{Spot, 5}},
                                 .equip = {melee(Medium, Normal), shield(Normal), medium_armor(Normal)},
                                 .immune = {Blind},
                                 .long_info = skeleton_info};
  undead.add(game, {{"skelfighter04A", mighty_skeleton, "skel13"},
                    {"skelfighter04B", mighty_skeleton, "skel14"},
                    {"skelfighter04C", mighty_skeleton, "skel15"}});
}

// Both vampires need three things to agree: `dr`, `er` and regenerate as the strength to lose,
// burn_in_light as the hook that takes it, and a description that tells the player so. Riposte is
// also a bonus, but light does not touch it.
void add_vampire(Game& game) {
  const Creature vampire{.name = "vampire",
                         .attack = 7,
                         .power = 2,
                         .stats = {{24, 19, 20, 16, 18}},
                         .speed = 7,
                         .dr = 7,
                         .er = 7,
                         .skills = {{Spot, 16}, {Sneak, 16}, {Darkvision, 16}, {Climb, 20}},
                         .equip = {melee(Large, Good), light_armor(Superior), special("helm", Superior),
                                   special("cloak", Good), special("robe", Good), special("gloves", Superior)},
                         .spells = {{"bolt_2", 3},
                                    {"web", 1},
                                    {"iceray", 3},
                                    {"undead", 2},
                                    {"blast", 1},
                                    {"teleport", 2},
                                    {"fireball", 2},
                                    {"psybomb", 2},
                                    {"drain", endless}},
                         .immune = {Blind},
                         .bonuses = {{"riposte", 5}, {"regenerate", 5}},
                         .long_info = vampire_info,
                         .custom_damage = burn_in_light};
  // The resistances start at 7 as for the younger vampire, while regenerate starts at 12. Seven
  // light parts therefore use up the resistances and leave 5 of the healing; it takes twelve to
  // end that as well. Unlike its junior it has no drain, so its spells can all run out.
  const Creature ancient_vampire{
      .name = "ancient vampire",
      .attack = 12,
      .power = 5,
      .stats = {{28, 22, 28, 22, 22}},
      .speed = 7,
      .dr = 7,
      .er = 7,
      .skills = {{Spot, 16}, {Sneak, 16}, {Darkvision, 16}, {Climb, 20}},
      .equip = {melee(Medium, Artifact), light_armor(Superior), special("helm", Superior), special("cloak", Artifact),
                special("robe", Superior), special("gloves", Superior), special("ring", Artifact),
                special("necklace", Artifact)},
      .spells = {{"bolt_2", 3},
                 {"web", 1},
                 {"iceray", 3},
                 {"undead", 2},
                 {"blast", 2},
                 {"teleport", 2},
                 {"fireball", 2},
                 {"psybomb", 2}},
      .immune = {Blind},
      .bonuses = {{"riposte", 10}, {"regenerate", 12}},
      .long_info = ancient_vampire_info,
      .custom_damage = burn_in_light};
  undead.add(game, {{"vampire", vampire, "vampire"}, {"ancientvampire", ancient_vampire, "ancientvampire"}});
}

// Sets neither attack, gear nor spells, so those stay at the defaults of Creature. Speed 2 is the
// lowest given to any of the undead here, in keeping with the description.
void add_zombie(Game& game) {
  const Creature zombie{
      .name = "zombie", .stats = {{19, 8, 10, 2, 2}}, .speed = 2, .dr = 3, .immune = {Blind}, .long_info = zombie_info};
  undead.add(game, {{"zombie01", zombie, "zombie01"}});
}

}  // namespace

void load_undead(Game& game) {
  // Each name is paired with its function by hand. A record reaches the game only through this
  // list, so a new add function needs a row here.
  LoadPlugins(game, "entities/monsters/undead/",
              {{"ghost", add_ghost},
               {"lich", add_lich},
               {"ragged_bones", add_ragged_bones},
               {"skeleton", add_skeleton},
               {"skeleton_fighter", add_skeleton_fighter},
               {"skeleton_lord", add_skeleton_lord},
               {"skeleton_mage", add_skeleton_mage},
               {"skeleton_mighty", add_skeleton_mighty},
               {"vampire", add_vampire},
               {"zombie", add_zombie}});
}

}  // namespace tarnwick::bestiary
