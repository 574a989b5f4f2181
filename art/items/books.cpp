/*
 * Builds books, tomes, loose papers, a map and spell scrolls, and shelves them by name. A cover
 * design is modelled around the origin and book() places it on the front board; tome() wraps
 * book() and adds metalwork. Scrolls share one open sheet and differ in name, emblem and colour.
 * open_scroll is visible outside, so changing it also changes whatever else shows it.
 */
#include <fmt/format.h>

#include "art/items/items.h"
#include "art/kits/heads.h"
#include "art/model/noise.h"
#include "art/spells/emblems.h"

namespace tarnwick::art {
namespace {

using namespace gear;

constexpr Material parchment = plain(0xecdcb0);
constexpr Material sepia = plain(0x604428);

// device must be centred on the origin. It is moved to y 0.25, just above the board's outer face
// at 0.24, and 0.08 away from the spine.
Model book(Rgb color, const Model& device, Material fittings) {
  const Material cover = plain(color);
  // The second board is the first shifted by 0.4, so they lie at y -0.2 and 0.2. The page block is
  // 0.17 deep each way and reaches slightly into both, leaving no gap.
  const Model boards = box({0, -0.2, 0}, {0.72, 0.04, 0.92}, cover, 0.035).repeated(2, {0, 0.4, 0});
  // The radius of 0.24 matches the boards' outer faces; the two bands reach 0.275 and so stand out
  // from the spine.
  const Model spine = cylinder({-0.66, 0, -0.92}, {-0.66, 0, 0.92}, 0.24, cover) +
                      torus({-0.66, 0, -0.55}, 0.23, 0.045, fittings).repeated(2, {0, 0, 1.1});
  return boards + spine + box({}, {0.66, 0.17, 0.86}, parchment) + device.moved({0.08, 0.25, 0});
}

Model tome(Rgb color, const Model& device, Material fittings) {
  const Model corner = sheet({{0.74, 0.94}, {0.36, 0.94}, {0.74, 0.56}}, 0.12, fittings, 0.03).moved({0, 0.21, 0});
  // Stretching z by -1 reflects the top corner into the bottom one. The clasp is 0.27 deep each
  // way, enough to wrap over both boards.
  return book(color, device, fittings) + corner + corner.stretched({1, 1, -1}) +
         box({0.68, 0, 0}, {0.1, 0.27, 0.12}, fittings, 0.03);
}

// Stacks the strokes around z 0, so the text can be moved as a block. They share a left edge at
// -width, while scatter(line) varies the right end. Zero lines give an empty model.
Model writing(int lines, double width, double spacing) {
  Model text;
  for (int line = 0; line < lines; ++line) {
    // Dividing by 2.0 keeps the half step for even counts: two lines at spacing 0.17 lie at z
    // 0.085 and -0.085.
    const double z = spacing * ((lines - 1) / 2.0 - line);
    text += box_between({-width, -0.02, z - 0.025}, {width * (0.4 + 0.6 * scatter(line)), 0.03, z + 0.025}, sepia);
  }
  return text;
}

Model torn_sheet() {
  return sheet({{-0.75, -0.95},
                {-0.1, -0.9},
                {0.05, -0.98},
                {0.75, -0.92},
                {0.7, -0.1},
                {0.6, 0},
                {0.76, 0.12},
                {0.72, 0.7},
                {0.48, 0.95},
                {-0.72, 0.92},
                {-0.68, 0.2}},
               0.04, parchment);
}

// The sheet is turned on its side before it is painted, so the land keeps the coordinates given
// here. The final roll tilts the finished map as one piece.
Model map() {
  const auto patch = [](Vec3 centre, Vec3 radii, Rgb color) {
    return ellipsoid(centre, radii, plain(color)).roughened(0.08, 0.3);
  };
  const Model land =
      patch({-0.45, 0, 0.3}, {0.4, 0.4, 0.3}, 0x68a050) + patch({0.5, 0, -0.42}, {0.36, 0.4, 0.2}, 0x60a0d0);
  const Model trail = curve(
      {{{-0.7, 0.03, -0.5}, 0.03}, {{-0.25, 0.03, -0.35}, 0.03}, {{0, 0.03, 0.05}, 0.03}, {{0.3, 0.03, 0.15}, 0.03}},
      sepia);
  // Pair first, then move: paired() reflects across x 0, so pairing after the move would put the
  // second stroke of the cross on the far side of the map.
  const Model cross =
      limb({-0.17, 0, -0.17}, {0.17, 0, 0.17}, 0.055, 0.055, plain(0xd82020)).paired().moved({0.5, 0.03, 0.3});
  return (torn_sheet().rolled(90).painted(land) + trail + cross +
          cylinder({-0.95, 0.06, -0.8}, {-0.95, 0.06, 0.8}, 0.13, parchment))
      .rolled(-8);
}

void add_plain_books(Shelf& shelf, Viewpoint view) {
  const Model label = box({0, 0, 0.3}, {0.38, 0.02, 0.24}, parchment) + writing(2, 0.26, 0.17).moved({0, 0.01, 0.3});
  const Model bars = box({0, 0, 0.45}, {0.36, 0.02, 0.05}, gold).repeated(2, {0, 0, -0.22});
  shelf.add("book01", book(0x905830, label, dark_leather), view);
  shelf.add("book02", book(0xa83030, bars, gold), view);
  shelf.add("book03", book(0x3458b0, star_plate(4, 0.5, 0.2, gold), gold), view);
  shelf.add("book04", book(0x38804c, hoop({}, 0.32, 0.05, gold), gold), view);
  shelf.add("book05", book(0x504858, star_plate(2, 0.55, 0.3, steel), steel), view);
  shelf.add("book06", book(0xe0d8c0, star_plate(12, 0.45, 0.26, gold), gold), view);
  shelf.add("book07", book(0xc89030, label, leather), view);
}

void add_tomes(Shelf& shelf, Viewpoint view) {
  // Squeezing y to 0.2 turns a full emblem into low relief, and 0.52 keeps it inside the cover.
  const auto embossed = [](std::string_view spell) { return spell_emblem(spell).stretched({0.52, 0.2, 0.52}); };
  shelf.add("magicbook01", tome(0x901c20, embossed("firebolt"), gold), view);
  shelf.add("magicbook02", tome(0x602c98, hoop({}, 0.36, 0.06, gold) + gem({}, 0.28, 0x40f070), gold), view);
  shelf.add("magicbook03", tome(0x203488, embossed("lightning"), steel), view);
  shelf.add("magicbook04", tome(0x34303c, skull_head(0xff3020).stretched({0.38, 0.2, 0.38}), iron), view);
  shelf.add("magicbook05", tome(0x1c6c48, star_plate(5, 0.5, 0.2, glow(0xe0ff90)), bronze), view);
  shelf.add("magicbook06", tome(0xf0e8e0, hoop({}, 0.34, 0.06, gold) + gem({}, 0.27, 0xf02038), gold), view);
  shelf.add("magicbook07", tome(0x2888b0, embossed("icebolt"), steel), view);
}

// name forms the catalogue name and emblem picks the picture. They are separate because they can
// differ: scroll_of_blast shows the fireball emblem, and scroll_of_fireball the firebolt one.
void add_scroll(Shelf& shelf, std::string_view name, std::string_view emblem, Rgb color) {
  // The disc is a darker shade of the roller colour and rises to y 0.04, above the page's surface
  // at 0.02.
  const Model seal = cylinder({}, {0, 0.04, 0}, 0.64, plain(darker(color, 0.6)));
  shelf.add(fmt::format("scroll_of_{}", name),
            open_scroll(gloss(color)) + seal + spell_emblem(emblem).stretched({0.56, 0.25, 0.56}).moved({0, 0.15, 0}));
}

}  // namespace

Model open_scroll(Material rollers) {
  // The rollers reach x 0.94 and the rolled parchment 0.78, so their ends stick out on both sides.
  const Model roll =
      cylinder({-0.78, 0, 0}, {0.78, 0, 0}, 0.16, parchment) + limb({-0.94, 0, 0}, {0.94, 0, 0}, 0.1, 0.1, rollers);
  // One roll is built for the bottom edge and its copy, 1.76 higher, closes the top at z 0.88.
  return box({}, {0.74, 0.02, 0.85}, parchment) + roll.moved({0, 0, -0.88}).repeated(2, {0, 0, 1.76});
}

void add_books(Shelf& shelf) {
  constexpr Viewpoint showing_pages{24, 20};
  add_plain_books(shelf, showing_pages);
  add_tomes(shelf, showing_pages);
  shelf.add("paper01", (torn_sheet() + writing(6, 0.5, 0.24)).rolled(8));
  shelf.add("map01", map());
  add_scroll(shelf, "acid", "acid", 0x50b030);
  add_scroll(shelf, "banish", "banish", 0x9040d0);
  add_scroll(shelf, "blast", "fireball", 0xd02820);
  add_scroll(shelf, "fireball", "firebolt", 0xe87820);
  add_scroll(shelf, "golem", "golem", 0x807058);
  add_scroll(shelf, "heal", "heal", 0x30a880);
  add_scroll(shelf, "iceray", "icebolt", 0x4090e8);
  add_scroll(shelf, "escape", "escape", 0x5060b0);
}

}  // namespace tarnwick::art
