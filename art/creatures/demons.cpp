/*
 * Assembles imps, demons and two single characters as figures. Imps and demons share a face and
 * tail from one helper and differ in build; registration then completes each by chaining horns,
 * clothes and weapons onto the returned figure. The other two go their own way, one with a beast's
 * head on a demon's build, the other as a tall robed person. The figures are put together at
 * registration, and their models are made when the pictures are.
 */
#include "art/creatures/bestiary.h"
#include "art/creatures/peoples.h"
#include "art/kits/beasts.h"
#include "art/kits/headgear.h"
#include "art/kits/weapons.h"

namespace tarnwick::art {
namespace {

using namespace gear;

constexpr Material black_horn = gloss(0x342830);
// The starting build for the demons and, with a few changes, for the balrog. Changing it alters
// them all.
constexpr Build fiendish{.size = 1.16,
                         .hips = 0.56,
                         .shoulders = 1.02,
                         .chest = 0.245,
                         .belly = 0.145,
                         .arm = 0.07,
                         .leg = 0.08,
                         .stoop = 0.05,
                         .feet = Feet::Hoofed};

// Common base of imps and demons. The size of the build picks the ears: the largest imp comes to
// 0.74 * 1.16, about 0.86, and gets long ones, while demons start at 1.16 and get pointed ones. An
// imp scaled past 1 would change ears.
Figure fiend(Rgb skin, const Build& build, Rgb eyes = 0xffe030) {
  // A small triangular sheet, 0.11 wide at its base, which tail receives as the piece for its end.
  const Model barb = sheet({{-0.055, -0.02}, {0.055, -0.02}, {0.01, 0.13}}, 0.03, plain(darker(skin)), 0.02);
  return person({.skin = skin,
                 .brows = darker(skin, 0.7),
                 .eyes = eyes,
                 .ears = build.size < 1 ? Ears::Long : Ears::Pointed,
                 .teeth = Teeth::Fangs,
                 .jaw = 1.1,
                 .scowl = 1},
                build)
      .tail(plain(skin), 0.036, barb);
}

// Both parts of the wing are darker shades of one colour. Callers pass it separately from the
// skin, so the two can differ slightly, as on demon04 and demon05.
Model leathery_wing(Rgb skin) { return bat_wing(plain(darker(skin, 0.5)), darker(skin, 0.25)); }

// Small and clawed, with a head of 0.19 that is large for the body. Horns, pale belly and wings
// are put on here, so callers add only what sets one imp apart.
Figure imp(Rgb skin, double size) {
  constexpr Build build{.size = 0.74,
                        .hips = 0.4,
                        .shoulders = 0.74,
                        .chest = 0.145,
                        .belly = 0.14,
                        .arm = 0.04,
                        .leg = 0.05,
                        .head = 0.19,
                        .feet = Feet::Clawed};
  return fiend(skin, build.times(size))
      .hat(goat_horns(0.75))
      .pale_belly(plain(lighter(skin, 0.25)))
      .wings(leathery_wing(skin), 0.68);
}

// Adds only fur trousers in a dark shade of the skin. Horns and wings are left to each entry
// below, and the first two demons have no wings.
Figure demon(Rgb skin, double size = 1) { return fiend(skin, fiendish.times(size)).trousers(fur(darker(skin, 0.65))); }

Figure balrog() {
  constexpr Material cinder = stone(0x4c3434, 2);
  // Chest and arm are assigned after the scaling and replace its results, so these two numbers are
  // used as written and would not follow a change to the factor.
  Build build = fiendish.times(1.28);
  build.chest = 0.28;
  build.arm = 0.082;
  const Model head = animal_head({.coat = cinder,
                                  .pale = plain(0x7c2818),
                                  .length = 0.55,
                                  .girth = 0.5,
                                  .ear = {},
                                  .eyes = 0xffe040,
                                  .nose = cinder,
                                  .gape = 0.45});
  // Starts at the origin, where the hand holds it, rises to 0.2, then drops to -0.65 while
  // thinning from 0.022 to 0.008.
  const Model whip = curve({{{}, 0.022},
                            {{0.1, 0, 0.2}, 0.02},
                            {{0.24, 0, 0.05}, 0.018},
                            {{0.14, 0.1, -0.35}, 0.015},
                            {{0.24, 0.15, -0.65}, 0.008}},
                           glow(0xff9020));
  Model cracks;
  // Three glowing cracks for one side of the chest, mirrored by paired() below. Each starts higher
  // and further forward than the last and runs further out: the first goes from height 0.68 to
  // 0.73 and out to x 0.1, the third from 0.85 to 0.93 and out to 0.17. Their depths are fitted to
  // this build's chest, so a slimmer one would need new numbers.
  for (int i = 0; i < 3; ++i)
    cracks += limb({0.02, 0.165 + 0.02 * i, 0.68 + 0.085 * i}, {0.1 + 0.035 * i, 0.125 + 0.025 * i, 0.73 + 0.1 * i},
                   0.016, 0.008, glow(0xff7018));
  // Horns and flames are added to the head model, so they belong to the head and use its scale,
  // which is why the flames' offsets are so large. The factor 1.1 applies to the animal head
  // alone.
  return Figure{build, cinder, head.scaled(1.1) + bull_horns(1.5) + blaze().scaled(3.2).moved({0, -1.5, -0.5})}
      .with(cracks.paired())
      .loincloth(cloth(0x701810))
      .wings(bat_wing(cinder, 0x9c2c14), 0.9)
      .spiked_pauldrons(black_iron)
      .right(sword({.length = 0.68, .width = 0.06, .blade = glow(0xff8820), .hilt = black_iron}))
      .left(whip, Pose::Ready);
}

Figure necromancer() {
  // One colour for the eyes, the spirits, the pendant and the skull on the scythe.
  constexpr Rgb grave_light = 0x60ff70;
  Model spirits;
  // Two floating skulls, each with its flame. They are listed instead of mirrored because they
  // hang at different heights and distances. The final move applies to flame and skull together,
  // so they stay aligned.
  for (const Vec3 at : {Vec3{0.5, 0.05, 0.42}, Vec3{-0.56, 0.1, 0.3}}) {
    spirits +=
        (blaze(0x189848, grave_light).scaled(0.36).moved({0, -0.1, -0.02}) + skull_charm(grave_light, 0.07)).moved(at);
  }
  // Starts from an ordinary man's build, enlarged 1.32 times. The skull on the scythe is raised by
  // 0.74 to sit near the top of a shaft of length 0.78, so a new length needs a new offset.
  return person(
             {.skin = 0xc0c8b8, .brows = 0x181418, .eyes = grave_light, .teeth = Teeth::Fangs, .jaw = 0.9, .scowl = 1},
             builds::man.times(1.32))
      .hat(long_hair(0x201c28) + spiked_crown(black_iron, 1.1) + bull_horns(1.05))
      .robe(0x2c2638, 0x38a050)
      .cape(0x4c1858)
      .high_collar(0x6c2080)
      .spiked_pauldrons(bone)
      .pendant(skull_charm(grave_light, 0.045))
      .with(spirits)
      .right(scythe({.length = 0.78, .size = 1.05, .head = metal(0xb0e8c0), .haft = dark_wood}) +
                 skull_charm(grave_light, 0.07).moved({0, 0.03, 0.74}),
             Pose::Planted)
      .left(spell_light(0x20d050).scaled(1.35), Pose::Raised);
}

}  // namespace

void add_demons(Bestiary& bestiary) {
  // The scaling shrinks the whole trident, taking its length from 0.45 to about 0.38.
  bestiary.add("imp02", imp(0xd84c30, 1).right(trident({.length = 0.45, .head = iron}).scaled(0.85), Pose::Planted));
  bestiary.add("imp03", imp(0xe08828, 1.06)
                            .loincloth(dark_leather)
                            .right(sword({.length = 0.45, .sweep = 0.1, .hilt = iron}))
                            .left(round_shield(black_iron, rust, 0.15)));
  bestiary.add("imp04", imp(0x942c38, 1.16)
                            .hat(bull_horns(0.7))
                            .breastplate(black_iron)
                            .right(morning_star({.length = 0.4}), Pose::Raised)
                            .left(round_shield(plain(0x302830), gold, 0.16)));
  // Carries no weapon: both hands hold an enlarged spell light, in different colours and poses.
  bestiary.add("imp05", imp(0x9050c8, 1.04)
                            .loincloth(cloth(0xe0b030))
                            .right(spell_light(0xff6020).scaled(1.3), Pose::Raised)
                            .left(spell_light(0x30c0ff).scaled(1.3), Pose::Cast));
  bestiary.add("demon01", demon(0xc03828)
                              .hat(bull_horns(1, black_horn))
                              .loincloth(dark_leather)
                              .baldric()
                              .gloves(black_iron)
                              .right(sword({.length = 0.6, .width = 0.06, .sweep = 0.12, .hilt = black_iron}))
                              .left(round_shield(black_iron, bronze, 0.21)));
  bestiary.add("demon02", demon(0xc86028)
                              .hat(ram_horns())
                              .loincloth(dark_leather)
                              .spiked_pauldrons(black_iron)
                              .right(axe({.size = 1.3, .haft = dark_wood}), Pose::Raised)
                              .left(tower_shield(plain(0x602020), black_iron).scaled(0.9)));
  // The wings repeat the skin colour by hand, so a change of one calls for a change of the other.
  bestiary.add("demon03", demon(0x983060, 1.06)
                              .hat(goat_horns(1.5))
                              .loincloth(cloth(0x302040))
                              .pauldrons(bronze)
                              .wings(leathery_wing(0x983060), 0.9)
                              .right(trident({.size = 1.3, .head = gold, .haft = black_iron}), Pose::Planted)
                              .left(spell_light(0xff5018), Pose::Cast));
  // Two pairs of horns are summed into one hat.
  bestiary.add("demon04",
               demon(0x4858a8, 1.06)
                   .hat(ram_horns(black_horn) + goat_horns(1))
                   .loincloth(cloth(0x701828))
                   .breastplate(black_iron)
                   .wings(leathery_wing(0x5858b0), 0.9)
                   .right(sword({.length = 0.62, .sweep = 0.12, .blade = glow(0x70c0ff), .hilt = black_iron}))
                   .left(spell_light(0x4080ff), Pose::Cast));
  // The largest of the five, at 1.16 * 1.22 or about 1.42, still below the balrog's 1.48. Horns,
  // crown and beard go on as one model.
  bestiary.add("demon05", demon(0xb02020, 1.22)
                              .hat(bull_horns(1.5, black_horn) + spiked_crown() + beard(0x201418, 0.5))
                              .plate(black_iron)
                              .spiked_pauldrons(gold)
                              .tabard(0x901818, 0xffc840)
                              .wings(leathery_wing(0xa82028), 0.95)
                              .right(sword({.length = 0.74, .width = 0.06, .guard = 0.14, .blade = glow(0xff4828)}))
                              .left(spell_light(0xff5018).scaled(1.3), Pose::Cast));
  bestiary.add("balrog", balrog());
  bestiary.add("necromancer", necromancer());
}

}  // namespace tarnwick::art
