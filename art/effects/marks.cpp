/*
 * Draws the pulsing cell cursors, path arrows, crossed ring and trigger marks, and hands each to
 * the catalogue under a "cursors/" name. The add_ helpers pair a name with a function that paints
 * one frame in a Sketch. Shapes that lie on the map are built in cells and go through on_ground,
 * while the crossed ring and the trigger glyphs are built in pixels and face the viewer. Dark
 * strokes go down before bright ones, so that a rim shows round them.
 */
#include <fmt/format.h>

#include "art/catalogue.h"
#include "art/effects/effects.h"
#include "art/flat/sketch.h"

namespace tarnwick::art {
namespace {

constexpr Size cell_picture{112, 96};
constexpr Rgb green = 0x60f060;
constexpr Rgb red = 0xff4838;
constexpr Rgb yellow = 0xffdc40;
constexpr Rgb gray = 0xc8ccd0;
constexpr Ink edging{0x101008, 0.6};

/// From cells, with x and y as on the map, to pixels.
Path on_ground(Path path) {
  // A cell of side one becomes a diamond 112 pixels wide and 56 high: (0.5, -0.5) lands at (56, 0)
  // and (0.5, 0.5) at (0, 28).
  for (Vec2& point : path) point = {(point.x - point.y) * 56, (point.x + point.y) * 28};
  return path;
}

Path diamond(double half) { return closed(on_ground(rectangle({}, {half, half}, 0.06))); }

Image tile_cursor(Rgb color, double pulse) {
  Sketch sketch{cell_picture};
  sketch.fill(diamond(0.45), {color, 0.22 + 0.2 * pulse});
  sketch.line(diamond(0.45), 5, edging);
  sketch.line(diamond(0.45), 3, {lighter(color, 0.45 * pulse)});
  sketch.line(diamond(0.26 + 0.1 * pulse), 1.5, {lighter(color), 0.7 * pulse});
  return sketch.image();
}

Image path_arrow(Rgb color, double degrees, double pulse) {
  const Path dart{{0, -0.27}, {0.23, 0.04}, {0.09, 0.02}, {0.09, 0.22}, {-0.09, 0.22}, {-0.09, 0.02}, {-0.23, 0.04}};
  // The pulse pushes the dart forward along its own axis, so it comes before the turn. Both happen
  // in cells, because a turn after on_ground would not follow the slant of the map. Zero degrees
  // points along -y, which is up and right on the screen.
  const Path outline = on_ground(placed(placed(dart, {0, -0.05 * pulse}), {}, degrees));
  Sketch sketch{cell_picture};
  sketch.line(closed(placed(outline, {0, 1})), 4, edging);
  sketch.fill(outline, {mix_rgb(darker(color, 0.12), lighter(color, 0.3), pulse)});
  return sketch.image();
}

Image unable_mark(double time) {
  const double radius = 14 + 8 * ease(0, 0.3, time);
  const double opacity = ease(1.15, 0.55, time);
  Sketch sketch{cell_picture};
  // Ring and bar are both drawn dark before either is drawn red, or the bar's dark rim would cut
  // across the red ring.
  for (const auto& [width, color] : {std::pair{10.0, edging.color}, {6.0, red}}) {
    sketch.line(oval({}, {radius, radius}), width, {color, opacity});
    sketch.line({bearing(-45, radius), bearing(135, radius)}, width, {color, opacity});
  }
  return sketch.image();
}

Image trigger_mark(Rgb color, const std::vector<Path>& glyph) {
  Sketch sketch{cell_picture};
  sketch.fill(diamond(0.42), {darker(color, 0.5), 0.6});
  sketch.line(diamond(0.42), 2, {color});
  // The glyph gets a loop for each colour so that no stroke's dark rim covers a bright stroke it
  // touches.
  for (const Path& stroke : glyph) sketch.line(placed(stroke, {0, -8}), 7, {edging.color});
  for (const Path& stroke : glyph) sketch.line(placed(stroke, {0, -8}), 3.5, {lighter(color, 0.6)});
  return sketch.image();
}

void add_cursor(Catalogue& catalogue, const char* name, Rgb color) {
  constexpr int brightest = 12;
  for (int frame = 0; frame <= brightest; ++frame) {
    catalogue.picture(fmt::format("cursors/{}/select{:02}", name, frame),
                      [=] { return tile_cursor(color, ease(0, brightest, frame)); });
  }
}

void add_arrows(Catalogue& catalogue, const char* name, Rgb color, int frames) {
  double degrees = 0;
  for (const char* direction : {"E", "SE", "S", "SW", "W", "NW", "N", "NE"}) {
    for (int frame = 1; frame <= frames; ++frame) {
      // The capture is by value, so each picture keeps its own angle while degrees moves on.
      catalogue.picture(fmt::format("cursors/{}arrow/{}{:02}", name, direction, frame),
                        [=] { return path_arrow(color, degrees, ease(1, frames, frame)); });
    }
    degrees += 45;
  }
}

void add_trigger_marks(Catalogue& catalogue) {
  const auto add = [&](const std::string& name, Rgb color, const std::vector<Path>& glyph) {
    catalogue.picture("cursors/" + name, [=] { return trigger_mark(color, glyph); });
  };
  add("triggercustom", 0xff9030, {{{0, -16}, {0, 4}}, {{0, 13}}});
  // The open arc ends near (-13, 4) and (-3, 8), just where the tail's three points start and
  // stop.
  add("triggerdialog", 0x50c8ff, {oval({0, -3}, {17, 11}, -130, 190), {{-13, 4}, {-15, 15}, {-3, 8}}});
  // Each arc starts where the last one ends, at (-15, 0) and then (-3, -8), which makes one inward
  // spiral.
  add("triggerteleport", 0xc070ff,
      {oval({}, {15, 15}, 0, 270), oval({-3, 0}, {12, 8}, -90, 0), oval({-3, -1}, {8, 7}, 0, 200)});
  add("triggertext", yellow, {{{-13, -10}, {13, -10}}, {{-13, 0}, {13, 0}}, {{-13, 10}, {3, 10}}});
}

}  // namespace

void add_marks(Catalogue& catalogue) {
  add_cursor(catalogue, "green", green);
  add_cursor(catalogue, "red", red);
  add_cursor(catalogue, "yellow", yellow);
  add_cursor(catalogue, "gray", gray);
  add_arrows(catalogue, "green", green, 10);
  add_arrows(catalogue, "red", red, 10);
  add_arrows(catalogue, "gray", gray, 10);
  add_arrows(catalogue, "bright", 0xf0ffa0, 4);
  // Time runs from 0 to 1. The ring has its full radius of 22 by frame 3 (0.375), and starts to
  // fade after frame 4 (0.5).
  for (int frame = 0; frame <= 8; ++frame) {
    catalogue.picture(fmt::format("cursors/unable/unable{:02}", frame), [=] { return unable_mark(frame / 8.0); });
  }
  add_trigger_marks(catalogue);
}

}  // namespace tarnwick::art
