/*
 * Draws the panels' boxes, leather, paper, text and sprites on a canvas, and keeps a record of
 * which texts remain visible. Callers pass rectangles relative to the present offset; origin_
 * turns them into screen positions for the record. text() lays out a block, draws it line by line
 * and records it, while the filling methods end by dropping recorded texts that they have covered.
 * Backgrounds therefore have to be drawn before the text that stands on them.
 */
#include "host/panels/drawing.h"

#include <algorithm>
#include <cstdint>

#include "host/map/map_entity.h"
#include "host/view/sprites.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

constexpr double plate_radius = 2.5;
constexpr double leather_radius = 7;
constexpr int seam_inset = 5;
constexpr int stitch_length = 4;
constexpr int stitch_pitch = 7;
constexpr int units_per_speck = 60;
/// A veil of this alpha or more makes what lies under it unreadable.
constexpr int hiding_alpha = 200;

Color lighter(Color color, double amount) { return mix(color, palette::white.with_alpha(color.a), amount); }
Color darker(Color color, double amount) { return mix(color, palette::black.with_alpha(color.a), amount); }

double line_pitch(const Lettering& lettering) { return character_size.h * lettering.size + lettering.leading; }

Size block_size(std::string_view text, const Lettering& lettering) {
  const Size extent = text_extent(text);
  // Each line's pitch includes the leading, but nothing follows the last line, so one leading is
  // taken off again.
  return {ceil_int(text_width(extent.w) * lettering.size),
          ceil_int(extent.h * line_pitch(lettering)) - lettering.leading};
}

int aligned_left(Align align, int left, int spare_width) {
  if (align == Align::Left) return left;
  // The spare width may be negative. text_at() passes a box of width 0, so a text 40 wide at x 100
  // starts at 80 when centred and at 60 when aligned right.
  return left + (align == Align::Center ? spare_width / 2 : spare_width);
}

/// The bytes of the first `count` characters.
std::string_view first_characters(std::string_view text, int count) {
  // Characters may take several bytes, so the cut is found by consuming them one by one and
  // measuring what is left.
  std::string_view rest = text;
  for (int taken = 0; taken < count && !rest.empty(); ++taken) take_character(rest);
  return text.substr(0, text.size() - rest.size());
}

}  // namespace

void Drawing::move(Point by) {
  // The origin and the canvas must move together, or texts would be recorded elsewhere than they
  // are drawn.
  origin_ = origin_ + by;
  canvas_ = canvas_.moved(by);
}

void Drawing::fill(Rect rect, Color color) {
  canvas_.fill(rect, color);
  forget_texts_under(rect, color);
}

void Drawing::outline(Rect rect, Color color) const { canvas_.outline(rect, color, plate_radius); }

void Drawing::plate(Rect rect, Color face, Color edge) {
  canvas_.fill_rounded(rect, plate_radius, lighter(face, 0.05), darker(face, 0.22));
  canvas_.outline(rect, mix(darker(edge, 0.35), palette::border, 0.5).faded(0.75), plate_radius);
  forget_texts_under(rect, face);
}

void Drawing::leather(Rect rect, Color hide) {
  canvas_.shadow(rect, 9, palette::black.faded(0.55), hide.a == 255 ? std::optional{leather_radius} : std::nullopt);
  canvas_.fill_rounded(rect, leather_radius, lighter(hide, 0.03), darker(hide, 0.25));
  speckle(RectInset(rect, 3, 3), palette::text.faded(0.035), palette::black.faded(0.16));
  canvas_.outline(rect, darker(palette::border, 0.55), leather_radius, 2.5);
  canvas_.outline(rect, palette::border, leather_radius);
  stitch(RectInset(rect, seam_inset, seam_inset), palette::border.faded(0.6));
  forget_texts_under(rect, hide);
}

void Drawing::parchment(Rect rect) {
  constexpr int aged_rings = 7;
  canvas_.fill_rounded(rect, plate_radius, lighter(palette::parchment, 0.15), palette::parchment);
  speckle(RectInset(rect, 2, 2), palette::white.faded(0.2), palette::brown.faded(0.06));
  for (int ring = 1; ring <= aged_rings; ++ring) {
    // The widths grow from 2/3 for the first ring to 56/3 for the seventh. The strokes overlap
    // along the edge, so their faint brown gathers there and thins out inwards.
    canvas_.outline(rect, palette::brown.faded(0.05), plate_radius, ring * (ring + 1) / 3.0);
  }
  forget_texts_under(rect, palette::parchment);
}

void Drawing::stitch(Rect seam, Color thread) const {
  const auto run = [](int start, int length, const auto& draw_stitch) {
    // For a length of 100 this is 96 / 7 = 13 stitches. They span 12 * 7 + 4 = 88 units, and half
    // of the remaining 12 puts the first one 6 units in. Too short a seam gives a count of zero or
    // less and draws nothing.
    const int count = (length - stitch_length) / stitch_pitch;
    const int first = start + (length - (count - 1) * stitch_pitch - stitch_length) / 2;
    for (int index = 0; index < count; ++index) draw_stitch(first + index * stitch_pitch);
  };
  run(seam.x, seam.w, [&](int x) {
    for (const int y : {seam.y, seam.bottom() - 1}) canvas_.fill({x, y, stitch_length, 1}, thread);
  });
  run(seam.y, seam.h, [&](int y) {
    for (const int x : {seam.x, seam.right() - 1}) canvas_.fill({x, y, 1, stitch_length}, thread);
  });
}

void Drawing::speckle(Rect area, Color light, Color dark) const {
  // next() divides by its limit, and area.w - 1 must therefore be at least 1.
  if (area.w < 2 || area.h < 2) return;
  // The same sequence in every frame, so that the grain moves with its pane.
  std::uint32_t state = 1;
  const auto next = [&state](int limit) {
    // The unsigned product wraps round, which is well defined. Dropping the low 8 bits leaves a
    // value that fits an int and cannot be negative.
    state = state * 1664525U + 1013904223U;
    return static_cast<int>(state >> 8) % limit;
  };
  for (int speck = 0; speck < area.area() / units_per_speck; ++speck) {
    // The last column is left out as a start, so that a speck two units wide still ends inside the
    // area.
    const int x = area.x + next(area.w - 1);
    const int y = area.y + next(area.h);
    canvas_.fill({x, y, 1 + next(2), 1}, speck % 2 == 0 ? light : dark);
  }
}

Rect Drawing::text(std::string_view text, Rect box, const Lettering& lettering) {
  const Size size = block_size(text, lettering);
  const Rect block{aligned_left(lettering.align, box.x, box.w - size.w), box.y + (box.h - size.h) / 2, size.w, size.h};
  // The block is compared in screen units. A text wholly off the screen is neither drawn nor
  // recorded, but the caller still gets its place for the layout.
  if (overlap(block.moved(origin_), screen_).empty()) return block;
  draw_lines(lettering.shown ? first_characters(text, *lettering.shown) : text, block.origin(), lettering);
  // The whole text is recorded even when `shown` cuts the drawn part short.
  record_.push_back({without_marks(text), block.moved(origin_)});
  return block;
}

Rect Drawing::text_at(std::string_view text, Point at, const Lettering& lettering) {
  // A box exactly as high as the block makes the vertical centring in text() come to nothing. The
  // method needs `this->` because the parameter has the same name.
  return this->text(text, {at.x, at.y, 0, block_size(text, lettering).h}, lettering);
}

void Drawing::draw_lines(std::string_view text, Point top_left, const Lettering& lettering) const {
  // The closing zero ends the list for find_first_of() and is not itself searched for.
  constexpr char breaks[] = {'\n', highlight_mark, '\0'};
  Spot pen = to_spot(top_left);
  bool highlighted = false;
  while (true) {
    const std::size_t end = text.find_first_of(breaks);
    const std::string_view run = text.substr(0, end);
    canvas_.text_at(pen, run, {highlighted ? lettering.highlight : lettering.color, lettering.size, lettering.halo});
    // The run after the last mark or break has been drawn by now, so a text without either is done
    // in one pass.
    if (end == std::string_view::npos) return;
    if (text[end] == highlight_mark) {
      highlighted = !highlighted;
      // Only the pen moves on at a mark, by the width of the run just drawn. A line break returns
      // it to the block's left edge but keeps the highlight as it is.
      pen.x += text_width(character_count(run)) * lettering.size;
    } else {
      pen = {to_spot(top_left).x, pen.y + line_pitch(lettering)};
    }
    text.remove_prefix(end + 1);
  }
}

Size Drawing::sprite_size(SpriteId sprite) const { return canvas_.sprites().size(sprite); }

void Drawing::sprite(SpriteId sprite, Rect box, const SpriteStyle& style) const {
  canvas_.sprite_fitted(sprite, box, style);
}

void Drawing::entity(const MapEntity& entity, Rect box, const SpriteStyle& style) const {
  sprite(entity.shown_sprite(), box, style);
}

void Drawing::forget_texts_under(Rect rect, Color cover) {
  // A thinner veil leaves the texts readable, so they stay in the record.
  if (cover.a < hiding_alpha) return;
  const Rect covered = rect.moved(origin_);
  // The middle decides: a text whose edge alone is covered still counts as visible.
  std::erase_if(record_, [covered](const VisibleText& text) { return covered.contains(MiddleOfRect(text.rect)); });
}

}  // namespace tarnwick
