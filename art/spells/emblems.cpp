/*
 * Builds spell emblems from simple solids and renders each into a framed icon. The emblems table
 * ties a name to a tile colour and a model function; add_spell_icons files a picture for each row,
 * and spell_emblem gives the bare model by its name. Models are laid out in x and z with z up, and
 * face +y, so a greater y brings a part in front of its neighbours. They keep to a reach of about
 * 1, because icon renders them all with the same settings.
 */
#include "art/spells/emblems.h"

#include "art/catalogue.h"
#include "art/flat/sketch.h"
#include "art/items/items.h"
#include "art/kits/headgear.h"
#include "art/kits/heads.h"
#include "art/kits/weapons.h"
#include "util/error.h"

namespace tarnwick::art {
namespace {

/// Copies turned about the axis that points at the viewer.
Model rosette(const Model& petal, int count) { return petal.pitched(-90).around(count).pitched(90); }
// The round end reaches down to -0.35 - 0.6 = -0.95 and the tip up to 0.97, so a droplet fills the
// usual reach before it is scaled.
Model droplet(Material material) { return limb({0, 0, -0.35}, {0, 0, 0.95}, 0.6, 0.02, material); }

// The triangle that clips the hoop opens from the origin towards +x and leaves an arc of about 77
// degrees. Its far side is at x = 3, so the radius must stay below that.
Model wave(double radius, Material material) {
  return hoop({}, radius, 0.075, material).clipped(sheet({{0, 0}, {3, -2.4}, {3, 2.4}}, 1, material));
}

Model acid() {
  // Scaled and raised, the drop ends at 0.8 * -0.95 + 0.2 = -0.56, which leaves a gap above the
  // puddle, whose top is at -0.71.
  constexpr Material slime = gloss(0x88f020);
  return droplet(slime).scaled(0.8).moved({0, 0, 0.2}) + ellipsoid({0, 0, -0.85}, {0.9, 0.4, 0.14}, slime) +
         ball({0.72, 0, -0.35}, 0.15, slime) + ball({-0.72, 0, -0.15}, 0.12, slime);
}

Model banish() {
  constexpr Material seal = glow(0xf8d8ff);
  const Model fiend =
      manlike_head({.skin = 0xd83828, .eyes = 0xffe040, .teeth = Teeth::Fangs, .scowl = 1}) + goat_horns(0.8);
  // The bar lies at y 0.7 to pass in front of the face. Its ends are 0.66 * 1.414 = 0.93 from the
  // middle, so they meet the ring of radius 0.95.
  return fiend.scaled(0.5).moved({0, 0, -0.12}) + hoop({}, 0.95, 0.07, seal) +
         limb({-0.66, 0.7, -0.66}, {0.66, 0.7, 0.66}, 0.06, 0.06, seal);
}

Model heart(Material material) {
  // One slanting limb is half of the heart: a lobe of radius 0.52 that narrows to the point at the
  // bottom. Its mirror image supplies the other lobe, the blend softens the seam, and the stretch
  // flattens the whole from front to back.
  return limb({0.42, 0, 0.35}, {0, 0, -0.8}, 0.52, 0.08, material).paired().blended(0.05).stretched({1, 0.6, 1});
}

Model charm() { return heart(gloss(0xff5098)) + star_plate(4, 0.4, 0.1, glow(0xffffff)).moved({0.65, 0.4, 0.65}); }

Model curse() {
  constexpr Material sacking = cloth(0xc8a868);
  // Only the arm, leg and eye in the inner brackets are paired. The head and trunk sit on the
  // middle line and need no mirror image.
  const Model doll =
      ball({0, 0, 0.6}, 0.38, sacking) + limb({0, 0, 0.1}, {0, 0, -0.3}, 0.28, 0.28, sacking) +
      (limb({0, 0, 0.12}, {0.65, 0, 0}, 0.16, 0.14, sacking) +
       limb({0.1, 0, -0.3}, {0.38, 0, -0.88}, 0.17, 0.15, sacking) + ball({0.15, 0.32, 0.64}, 0.09, gear::pitch))
          .paired();
  const Model pin = limb({0, 0.2, -0.1}, {0.75, 0.5, 0.55}, 0.035, 0.035, gear::steel) +
                    ball({0.75, 0.5, 0.55}, 0.14, glow(0x80ff50));
  // A roll turns about y, so the second pin comes out on the far side of the doll but stays as far
  // in front of it.
  return doll + pin + pin.rolled(-170);
}

Model drain() {
  return droplet(gloss(0xe01828)).scaled(0.75).moved({0, 0.2, -0.2}) +
         cone({0.62, 0, 0.9}, {0.55, 0, -0.1}, 0.24, 0, gear::bone).paired() +
         limb({-0.8, 0, 0.92}, {0.8, 0, 0.92}, 0.13, 0.13, gloss(0xa03048));
}

Model enrage() {
  return manlike_head(
             {.skin = 0xf05030, .brows = 0x200808, .eyes = 0xfff060, .teeth = Teeth::Tusks, .jaw = 1.2, .scowl = 1})
             .scaled(0.62) +
         fire_tongues().scaled(1.15).moved({0, -0.9, 0.4});
}

Model escape() {
  // The box ends at z 0.25, and a cylinder of the same half width is centred there, which rounds
  // off the top. Both archways therefore share a foot at -0.95, and the bright one, moved forward
  // by 0.05, shows as the opening of the other.
  const auto archway = [](double half, Material material) {
    return box({0, 0, -0.35}, {half, 0.1, 0.6}, material) + cylinder({0, -0.1, 0.25}, {0, 0.1, 0.25}, half, material);
  };
  return archway(0.8, stone(0xa8a8b0)) + archway(0.55, glow(0xfff4c0)).moved({0, 0.05, 0}) +
         broad_arrow(plain(0x2868d8)).scaled(0.55).moved({0, 0.25, -0.2});
}

Model explosion() {
  // Each star is smaller, paler and 0.2 further forward than the last, so none is hidden. Nine
  // points stand 40 degrees apart, and the roll of 20 sets those of the second star between those
  // of the first.
  return star_plate(9, 1.05, 0.6, glow(0xf04010)) +
         star_plate(9, 0.78, 0.45, glow(0xffa020)).rolled(20).moved({0, 0.2, 0}) +
         star_plate(7, 0.45, 0.28, glow(0xfff4b0)).moved({0, 0.4, 0});
}

Model firebolt() { return fire_tongues().stretched({0.85, 1, 1.15}).rolled(40); }

Model golem() {
  constexpr Material rock = stone(0xb0a490);
  // Everything with a twin is built on the +x side: shoulder, fist, leg and eye. The trunk, the
  // head and the light in the chest are added unpaired.
  const Model side =
      box({0.62, 0, 0.35}, {0.26, 0.25, 0.22}, rock, 0.1) + box({0.76, 0.1, -0.2}, {0.2, 0.22, 0.34}, rock, 0.1) +
      box({0.25, 0, -0.7}, {0.19, 0.2, 0.28}, rock, 0.07) + ball({0.11, 0.32, 0.74}, 0.06, glow(0x70f0ff));
  return box({0, 0, 0.05}, {0.44, 0.3, 0.48}, rock, 0.15) + box({0, 0.1, 0.72}, {0.25, 0.22, 0.23}, rock, 0.08) +
         side.paired() + ball({0, 0.28, 0.15}, 0.12, glow(0x70f0ff));
}

Model heal() {
  return rosette(box({}, {0.9, 0.15, 0.3}, gloss(0xf4fff0), 0.1), 4) +
         heart(gloss(0xf03040)).scaled(0.36).moved({0, 0.2, 0});
}

Model hold() {
  // A stretched link reaches (0.3 + 0.1) * 1.4 = 0.56 from its centre. The outer links are centred
  // at -0.62 and 0.62, so their near ends, at 0.06 from the origin, overlap the middle link, which
  // is turned to look threaded through them.
  const Model link = torus({}, 0.3, 0.1, gear::steel, {0, 1, 0}).stretched({1, 1, 1.4});
  return (link.moved({0, 0, -0.62}).repeated(2, {0, 0, 1.24}) + link.turned(70)).rolled(45);
}

Model snowflake() {
  constexpr Material ice = glow(0xc8f0ff);
  return rosette(limb({}, {0, 0, 1}, 0.08, 0.05, ice) + limb({0, 0, 0.52}, {0.24, 0, 0.76}, 0.055, 0.04, ice).paired(),
                 6);
}

Model sun() { return star_plate(12, 1.05, 0.5, glow(0xffd040)) + ball({}, 0.46, glow(0xfffce8)); }
Model lightning() {
  return sheet({{0.55, 1.05}, {-0.1, 1}, {-0.55, -0.12}, {-0.05, -0.08}, {-0.4, -1.1}, {0.6, 0.32}, {0.12, 0.28}}, 0.2,
               glow(0xfff070));
}

Model psybomb() {
  Model lobes;
  // The rolls run from 0 to 135 degrees and lay the lobes round one half of the brain; pairing
  // adds the other half. The stretch is the same for each lobe and comes after its roll, so it
  // widens the outline as a whole.
  for (int i = 0; i < 6; ++i)
    lobes += ball({0.15, 0, 0.33}, 0.2, gloss(0xf8a0c0)).rolled(i * 27).stretched({1.15, 1, 1});
  return (lobes + ball({0.16, 0.12, 0}, 0.24, gloss(0xf090b8))).paired().scaled(1.1) +
         rosette(cone({0, 0, 0.72}, {0, 0, 1.1}, 0.09, 0, glow(0xf0c0ff)), 10);
}

Model push() {
  return glove(plain(0xf0c098), cloth(0x4868c8)).scaled(0.8).moved({-0.35, 0, 0}) +
         (wave(0.8, glow(0xc0f0ff)) + wave(1.15, glow(0x80d0ff))).moved({-0.25, 0, 0});
}

Model quicken() {
  // Each streak thickens towards the boot, and the three are stacked 0.38 apart in z.
  const Model streak = limb({-1, 0, 0}, {-0.55, 0, 0}, 0.03, 0.07, glow(0xd0fff0)).repeated(3, {0.08, 0, 0.38});
  return boot(plain(0xd89848), gear::gold).rolled(15).scaled(1.15).moved({-0.1, 0, -0.6}) + streak.moved({0, 0, -0.4});
}

Model ward() { return (kite_shield(gloss(0x48a0ff), glow(0xe0f4ff))).scaled(3.6); }
Model portal() { return spiral(1, glow(0xb0f0ff)); }
Model undead() { return skull_head(0x60ff50).scaled(0.85); }
Model vision() { return open_eye(0x30a8f0); }

Model web() {
  constexpr Material silk = glow(0xe0e4e8);
  Model sector = limb({}, {0, 0, 1.1}, 0.03, 0.025, silk);
  // The last joint, at 0.707 * r in both directions, is the point at distance r on the next spoke,
  // 45 degrees on. The middle joint is only 0.865 * r from the centre, where a straight thread
  // would pass at 0.924 * r, so the thread sags inwards.
  for (const double r : {0.35, 0.64, 0.94})
    sector += limbs({{{0, 0, r}, 0.022}, {{0.33 * r, 0, 0.8 * r}, 0.022}, {{0.707 * r, 0, 0.707 * r}, 0.022}}, silk);
  // A sector has one spoke, and its threads end on the spoke of its neighbour, so the count must
  // stay 8 to match the 45 degrees.
  return rosette(sector, 8);
}

// The model is kept as a function, so the table can be constexpr and a model is built only when it
// is asked for.
struct Emblem {
  std::string_view name;
  Rgb field;
  Model (*model)();
};

// A name serves both as the picture's path and as the key for spell_emblem, which returns the
// first match, so names must be unique. They need not match the functions: fireball shows
// explosion.
constexpr Emblem emblems[] = {{"acid", 0x387020, acid},
                              {"banish", 0x7030b0, banish},
                              {"charm", 0x982868, charm},
                              {"curse", 0x504078, curse},
                              {"drain", 0x603060, drain},
                              {"enrage", 0x981818, enrage},
                              {"escape", 0x3858a0, escape},
                              {"fireball", 0x882010, explosion},
                              {"firebolt", 0x803018, firebolt},
                              {"golem", 0x586040, golem},
                              {"heal", 0x28a060, heal},
                              {"hold", 0x886828, hold},
                              {"icebolt", 0x2068c0, snowflake},
                              {"light", 0xb07820, sun},
                              {"lightning", 0x3040b8, lightning},
                              {"psybomb", 0x8028a8, psybomb},
                              {"push", 0x287090, push},
                              {"quicken", 0x188878, quicken},
                              {"shield_spell", 0x284898, ward},
                              {"teleport", 0x5830c8, portal},
                              {"undead", 0x306040, undead},
                              {"vision", 0x986030, vision},
                              {"web", 0x485060, web}};

Image icon(const Emblem& emblem) {
  const Path tile = rectangle({}, {33.5, 33.5}, 9);
  Sketch sketch{{72, 72}};
  sketch.fill(tile, {darker(emblem.field, 0.7)});
  sketch.glow({}, 36, emblem.field);
  sketch.paste(render_icon(emblem.model(), {0, 6}, 62));
  sketch.line(closed(tile), 4, {0x18100c});
  sketch.line(closed(tile), 1.8, {0xc8a458});
  return sketch.image();
}

}  // namespace

Model spell_emblem(std::string_view name) {
  const auto found =
      std::find_if(std::begin(emblems), std::end(emblems), [&](const Emblem& emblem) { return emblem.name == name; });
  // The check must come before found is used, since the end of the table holds no emblem to call.
  require(found != std::end(emblems), "no emblem is named " + std::string{name});
  return found->model();
}

Model fire_tongues() {
  // Three curves that taper to a tip make one flame, and flattening it leaves room for the next in
  // front. The fronts of the three flames lie at about 0.21, 0.35 and 0.44 in y, so the paler ones
  // are not buried in the one behind.
  const auto tongues = [](Rgb color) {
    const Material fire = glow(color);
    return (curve({{{0, 0, -0.42}, 0.52}, {{0.08, 0, 0.25}, 0.3}, {{-0.08, 0, 1.05}, 0.01}}, fire) +
            curve({{{-0.25, 0, -0.35}, 0.3}, {{-0.48, 0, 0.05}, 0.15}, {{-0.42, 0, 0.5}, 0.01}}, fire) +
            curve({{{0.25, 0, -0.35}, 0.3}, {{0.5, 0, 0.1}, 0.14}, {{0.46, 0, 0.68}, 0.01}}, fire))
        .stretched({1, 0.4, 1});
  };
  return tongues(0xf85010) + tongues(0xffb028).scaled(0.7).moved({0, 0.2, -0.2}) +
         tongues(0xfff8c0).scaled(0.38).moved({0, 0.36, -0.4});
}

Model open_eye(Rgb iris) {
  const Model lid = curve({{{-1, 0, 0}, 0.05},
                           {{-0.5, 0.1, 0.42}, 0.07},
                           {{0, 0.1, 0.54}, 0.08},
                           {{0.5, 0.1, 0.42}, 0.07},
                           {{1, 0, 0}, 0.05}},
                          gear::gold);
  // The lower lid is the upper one with z reversed. White, iris and pupil come forward in turn, or
  // the white would cover the others.
  return ellipsoid({}, {0.9, 0.12, 0.52}, gloss(0xfff8f0)) + gem({0, 0.05, 0}, 0.42, iris) +
         ball({0, 0.24, 0}, 0.2, gear::pitch) + lid + lid.stretched({1, 1, -1});
}

Model hourglass(Material frame) {
  const Model bulbs = lathe({{0.45, -0.8}, {0.46, -0.45}, {0.07, 0}, {0.46, 0.45}, {0.45, 0.8}}, gloss(0xc0dce8));
  constexpr Material sand = plain(0xffc040);
  // The sand is a colour laid on the bulbs where the boxes meet them, not a solid of its own. The
  // end plate spans -0.96 to -0.8, and its copy, 1.76 higher, spans 0.8 to 0.96, so both close on
  // the ends of the glass.
  return bulbs.painted(box({0, 0, -0.7}, {1, 1, 0.25}, sand) + box({0, 0, 0.18}, {1, 1, 0.22}, sand)) +
         cylinder({0, 0, -0.96}, {0, 0, -0.8}, 0.72, frame).repeated(2, {0, 0, 1.76}) +
         cylinder({0.6, 0, -0.8}, {0.6, 0, 0.8}, 0.06, frame).paired();
}

Model spiral(double radius, Material material) {
  constexpr int steps = 40;
  std::vector<Joint> joints;
  // Both ends are included, which gives 41 joints over 900 degrees, or two and a half turns. The
  // thickness starts at 0.04 of the radius, swells to 0.11 about halfway and falls back to 0.05 at
  // the outer end.
  for (int step = 0; step <= steps; ++step) {
    const double along = 1.0 * step / steps;
    const Vec2 at = bearing(900 * along, radius * along);
    joints.push_back({{at.x, 0, at.y}, radius * (0.04 + 0.07 * std::sin(3 * along))});
  }
  return limbs(joints, material);
}

Model broad_arrow(Material material) {
  return sheet({{0, 1}, {0.75, 0.1}, {0.28, 0.1}, {0.28, -1}, {-0.28, -1}, {-0.28, 0.1}, {-0.75, 0.1}}, 0.25, material,
               0.12);
}

void add_spell_icons(Catalogue& catalogue) {
  // The closure copies its emblem, so it does not depend on the loop's reference.
  for (const Emblem& emblem : emblems)
    catalogue.picture("spells/" + std::string{emblem.name}, [emblem] { return icon(emblem); });
}

}  // namespace tarnwick::art
