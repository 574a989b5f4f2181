/*
 * Paints the title scene and the window icon. title_scene runs its painters from back to front on
 * one sketch, each covering what lies behind it. paint_water mirrors whatever has been painted so
 * far, so it has to follow the sky and the far shore and come before the bank, the party and the
 * fire. Variation comes from noise and scatter with fixed seeds, and the tower is shared by both
 * pictures.
 */
#include "art/catalogue.h"
#include "art/creatures/peoples.h"
#include "art/flat/sketch.h"
#include "art/interface/interface.h"
#include "art/interface/wordmark.h"
#include "art/kits/headgear.h"
#include "art/kits/weapons.h"
#include "art/model/noise.h"
#include "art/model/render.h"
#include "art/spells/emblems.h"

// Dusk at the tarn: the party by its fire, and the necromancer's tower across the water.

namespace tarnwick::art {
namespace {

using namespace gear;

constexpr Size scene{760, 500};
// The row of the waterline: the far shore stands on it and the water mirrors about it.
constexpr double shore = 350;
constexpr Vec2 moon{548, 218};
constexpr Vec2 campfire{236, 452};
constexpr Rgb witchlight = 0x80ff90;

double rough(double x, double y, int seed) {
  const Vec3 at{x + 50, y + 50, 1.0 * seed};
  // The weights add up to 1, so the sum keeps the range of a single layer. The seed picks a slice
  // along z, which gives each use its own pattern.
  return 0.55 * lattice_noise(at) + 0.3 * lattice_noise(at * 2.3) + 0.15 * lattice_noise(at * 5.9);
}

void paint_sky(Sketch& sketch) {
  sketch.wash([](Vec2 p) {
    // Dark blue turns to violet by row 220, and orange then comes in from row 150, reaching full
    // strength at 345, just above the water.
    return Ink{mix_rgb(mix_rgb(0x0c1230, 0x44386c, ease(0, 220, p.y)), 0xf89858, ease(150, 345, p.y))};
  });
  for (int i = 0; i < 130; ++i)
    sketch.disc({scene.w * scatter(i, 1), 200 * scatter(i, 2)}, 0.4 + 0.7 * scatter(i),
                {0xffffff, 0.7 * scatter(i, 3)});
  sketch.glow(moon, 150, 0xffe0c0, 0.35);
  sketch.wash([](Vec2 p) {
    // The limits run from high to low, so the disc is opaque within 61 pixels of the moon's centre
    // and gone at 63. Painted after the stars, it hides those behind it.
    return Ink{mix_rgb(0xfff4d8, 0xe0c8b0, ease(0.45, 0.7, rough(p.x / 26, p.y / 26, 7))),
               ease(63, 61, std::hypot(p.x - moon.x, p.y - moon.y))};
  });
  sketch.wash([](Vec2 p) {
    // Noise stretched 170 across but 24 down makes long, level streaks, some of which may cross
    // the moon.
    return Ink{mix_rgb(0x30305c, 0xd07870, ease(100, 280, p.y)),
               0.65 * ease(0.52, 0.75, rough(p.x / 170, p.y / 24, 1))};
  });
}

void paint_ridge(Sketch& sketch, double foot, double height, Rgb color, int seed) {
  sketch.wash([=](Vec2 p) {
    // Depends on x alone, so each column has one crest. With a foot of 350 and a height of 150,
    // noise of 0.5 puts it at row 275. Everything below is filled, and later layers cover the
    // surplus.
    const double top = foot - height * rough(p.x / 110, 0, seed);
    const Rgb rock = darker(color, 0.22 * rough((p.x + p.y) / 30, p.y / 36, seed));
    // Haze thickens over the first 80 pixels below the crest; the second ease softens the skyline
    // over two pixels.
    return Ink{mix_rgb(rock, 0xb87c80, 0.4 * ease(0, 80, p.y - top)), ease(-1, 1, p.y - top)};
  });
}

void paint_pine(Sketch& sketch, Vec2 foot, double height, Rgb color, int seed) {
  const int tiers = 5 + static_cast<int>(height / 18);
  sketch.line({foot, foot - Vec2{0, height * 0.8}}, height / 40, {color});
  for (int tier = 0; tier < tiers; ++tier) {
    const double down = (tier + 1.0) / tiers;
    // A tier is 2.2 shares of the height tall, but tiers are just 0.85 of a share apart, so they
    // overlap. A pine of 36 has 7 tiers, about 11.3 tall and 4.4 apart.
    const double drop = 2.2 * height / tiers;
    const Vec2 base = foot - Vec2{0, height * 0.85 * (1 - down) + height * 0.08};
    // Branches widen towards the ground, and the scatter for each side keeps the tree from being
    // symmetrical.
    const auto reach = [&](int side) { return height * 0.2 * down * (0.75 + 0.5 * scatter(seed, tier, side)); };
    sketch.fill(placed({{0, -drop},
                        {reach(0) * 0.45, -drop * 0.3},
                        {reach(0), drop * 0.12},
                        {0, -drop * 0.1},
                        {-reach(1), drop * 0.16},
                        {-reach(1) * 0.45, -drop * 0.3}},
                       base),
                {color});
  }
}

/// About 110 high at a scale of 1.
void paint_tower(Sketch& sketch, Vec2 foot, double scale) {
  const auto turret = [&](double x, double half, double height) {
    const Path side{{half * 1.2, 8},
                    {half, 8 - height},
                    {half * 1.4, 3 - height},
                    {half * 1.4, -height},
                    {half * 0.6, -height - half * 1.2},
                    {0, -height - half * 3.4}};
    // The right side runs from the base up to the tip. Adding its mirror image in reverse order
    // leads back down, so the outline doesn't cross itself.
    Path outline = side;
    for (auto p = side.rbegin(); p != side.rend(); ++p) outline.push_back({-p->x, p->y});
    sketch.fill(placed(outline, foot + Vec2{x * scale, 0}, 0, scale), {0x181428});
    // The window is not passed through placed(), so its offsets are scaled by hand.
    const Vec2 window = foot + Vec2{x, 12 - height} * scale;
    sketch.ray({window, window + Vec2{0, 5 * scale}}, half * 0.32 * scale, witchlight);
  };
  sketch.fill(placed(rectangle({0, -8}, {26, 16}), foot, 0, scale), {0x181428});
  turret(-22, 6, 42);
  turret(20, 7, 54);
  // The middle turret sets the full height: 80 plus a spire of 3.4 * 9 makes 110.6.
  turret(0, 9, 80);
}

void paint_far_shore(Sketch& sketch) {
  paint_ridge(sketch, 350, 150, 0x6c5484, 2);
  paint_ridge(sketch, 362, 100, 0x403c68, 3);
  sketch.wash([](Vec2 p) {
    // Raises a hill under the moon, level within 20 pixels of its middle and gone at 130. Its top
    // lies at row 288 or a little higher, depending on the noise.
    const double top = shore + 14 - 76 * ease(130, 20, std::abs(p.x - moon.x)) - 22 * rough(p.x / 22, 0, 4);
    return Ink{mix_rgb(0x181428, 0x383050, ease(0.45, 0.9, rough(p.x / 12, p.y / 26, 5))), ease(-1, 1, p.y - top)};
  });
  // At this scale the tower is about 122 tall and reaches row 158, so it stands out against the
  // moon's disc.
  paint_tower(sketch, {moon.x, 280}, 1.1);
  for (int i = 0; i < 120; ++i)
    paint_pine(sketch, {scene.w * scatter(i, 5), shore + 3}, 14 + 24 * scatter(i, 6),
               mix_rgb(0x182434, 0x2c3450, scatter(i)), i);
}

void paint_water(Sketch& sketch) {
  // A copy, so that the wash reads the finished scene and not the water it is writing.
  const Image above = sketch.image();
  sketch.wash([&](Vec2 p) {
    const double depth = p.y - shore;
    if (depth < 0) return Ink{0, 0};
    const double ripple = rough(p.x / 50, p.y / 2.5, 6) - 0.5;
    // The ripple can push x past the sides, hence the clamp. The row needs none while shore is at
    // least 1.45 times the water's depth: the bottom of the scene, 150 down, reads from about row
    // 132. A depth of 100 reads row 205.
    const Color seen = above[{std::clamp(static_cast<int>(p.x + ripple * (8 + depth * 0.6)), 0, scene.w - 1),
                              static_cast<int>(shore - 1.45 * depth)}];
    return Ink{
        mix_rgb(static_cast<Rgb>(seen.r << 16 | seen.g << 8 | seen.b), 0x142848, 0.35 + 0.4 * ripple + depth / 600)};
  });
  sketch.wash([](Vec2 p) {
    return Ink{0xd8b8c8, 0.4 * ease(20, 0, std::abs(p.y - shore)) * rough(p.x / 80, p.y / 9, 8)};
  });
}

void paint_near_shore(Sketch& sketch) {
  // The bank's edge drops from row 418 on the left to 492 at x = 560, then climbs to 446 at the
  // right.
  const auto bank = [](double x) { return 418 + 74 * ease(300, 560, x) - 46 * ease(600, 760, x); };
  sketch.wash([&](Vec2 p) {
    // Counting vertical distance 3.6 times flattens the light into a pool on the ground, 200
    // pixels to each side but about 55 up and down.
    const double firelight = ease(200, 0, std::hypot(p.x - campfire.x, 3.6 * (p.y - campfire.y)));
    return Ink{mix_rgb(0x0c161a, 0xa87434, firelight * (0.4 + 0.7 * rough(p.x / 7, p.y / 3, 9))),
               ease(-1, 1, p.y - bank(p.x) + 12 * rough(p.x / 3, 0, 10))};
  });
  int seed = 0;
  // Each pair is a place along the bank and a height, not a point. The foot is set 14 below the
  // edge to root the tree in the ground.
  for (const Vec2 pine : {Vec2{76, 210}, Vec2{18, 330}, Vec2{690, 170}, Vec2{748, 290}})
    paint_pine(sketch, {pine.x, bank(pine.x) + 14}, pine.y, 0x0a1418, ++seed);
}

void paint_party(Sketch& sketch) {
  const auto stand = [&](const Figure& figure, Vec2 feet, double turn) {
    const Image picture = render_framed(figure.model().turned(turn), {130, 180, {0, 0, 0.75}, 72, {45, 12}});
    // The frame is centred on a height of 0.75 at 72 pixels per unit, so the feet lie a little
    // under 54 pixels below its middle. Change this offset along with the frame.
    sketch.paste(picture, feet - Vec2{0, 53});
  };
  // The two figures with the higher feet come first, so that the nearer pair may overlap them.
  stand(person()
            .hat(beard(0xe8e8e8, 1) + pointed_hat(0x3048a0, 0xd8b040))
            .robe(0x3048a0, 0xd8b040)
            .right(staff(set_stone(0x70d8ff)), Pose::Planted),
        {190, 436}, -25);
  stand(person({}, builds::slender)
            .hat(hood(0x306838))
            .tunic(cloth(0x306838))
            .trousers(leather)
            .boots()
            .quiver()
            .left(bow(), Pose::Ready),
        {288, 436}, 15);
  stand(person({.nose = 1.8}, builds::stout)
            .hat(beard(0xc05818, 1.1) + open_helm() + bull_horns(0.7))
            .tunic(chain)
            .trousers(leather)
            .boots()
            .right(double_axe()),
        {130, 466}, -35);
  stand(person()
            .hat(war_helm() + plume(0xc02828))
            .plate(steel)
            .tabard(0xa82424, 0xffd050)
            .cape(0x801c24)
            .right(sword())
            .left(kite_shield(gloss(0xa82424), gold)),
        {358, 468}, -20);
}

void paint_campfire(Sketch& sketch) {
  const Model logs = limb({0.9, 0, -0.9}, {0, 0, -0.6}, 0.14, 0.12, dark_wood).around(7);
  sketch.glow(campfire - Vec2{0, 16}, 130, 0xff9030, 0.3);
  sketch.paste(render_icon(logs + fire_tongues().moved({0, 0.3, 0.1}), {0, 14}, 56), campfire - Vec2{0, 12});
  for (int i = 0; i < 12; ++i)
    sketch.glow(campfire + Vec2{36 * scatter(i, 8) - 18, -36 - 70 * scatter(i, 9)}, 2.2, 0xffc860);
}

Image title_scene() {
  Sketch sketch{scene, {}};
  for (const auto paint : {paint_sky, paint_far_shore, paint_water, paint_near_shore, paint_party, paint_campfire})
    paint(sketch);
  sketch.paste(render_framed(wordmark(), {680, 140, {0, 0, 0.55}, 74, front_view}, {.shadow = false}),
               {scene.w / 2.0, 82});
  // The line runs 3 pixels inside the edge, so the dark stroke, 4 to each side, covers the rim
  // completely before the thin gold one goes on top.
  const Path border = closed(rectangle({scene.w / 2.0, scene.h / 2.0}, {scene.w / 2.0 - 3, scene.h / 2.0 - 3}));
  sketch.line(border, 8, {0x18100c});
  sketch.line(border, 2, {0xc8a458});
  return sketch.image();
}

Image window_icon() {
  const Path tile = rectangle({}, {60, 60}, 20);
  Sketch sketch{{128, 128}};
  sketch.fill(tile, {0x44386c});
  sketch.disc({0, -4}, 46, {0xffe4b0});
  sketch.fill({{-50, 59}, {-26, 38}, {26, 38}, {50, 59}}, {0x181428});
  // About 105 tall here, the tower ends near y = -55, inside the tile's 60.
  paint_tower(sketch, {0, 50}, 0.95);
  sketch.line(closed(tile), 4, {0xc8a458});
  return sketch.image();
}

}  // namespace

void add_title(Catalogue& catalogue) {
  catalogue.picture("startup/Logo", title_scene);
  catalogue.picture("ui/windowicon", window_icon);
}

}  // namespace tarnwick::art
