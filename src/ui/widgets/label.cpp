/*
 * Draws a box with an optional picture, number and text, in that order. Each step takes its part
 * of the room and passes on what is left, so the text comes last and gets the remainder. Children
 * are drawn over the result.
 */
#include "ui/widgets/label.h"

#include <algorithm>
#include <utility>

namespace tarnwick {
namespace {

constexpr int mod_columns = 7;
constexpr int sprite_margin = 2;
/// The room for a picture that stands before a text.
constexpr int icon_width = 22;

/// The part of `room`, that wide, which the alignment chooses.
Rect aligned_part(Rect room, int width, Align align) {
  // In a room of 100 a width of 30 leaves 70 spare, by which Right moves the start. A width beyond
  // the room leaves 0, so the part never sticks out.
  const int spare = std::max(0, room.w - width);
  if (align == Align::Center) return room;
  return {align == Align::Left ? room.x : room.x + spare, room.y, room.w - spare, room.h};
}

}  // namespace

Label::Label(Ui& ui, std::string caption, Rect frame) : Control{ui}, text{std::move(caption)} { set_frame(frame); }

void Label::size_to_fit() {
  const Size size = text_size(text);
  // Counts the text and the number but not a picture; a label with one needs its size set
  // otherwise, as Menu::dress() does.
  set_size({2 * min_border + size.w + (mod ? text_width(mod_columns) : 0), size.h});
}

void Label::draw(Drawing& drawing) {
  if (!borderless && !is_link) drawing.plate(frame(), back_color.value_or(palette::label), bord_color);
  Rect room = RectInset(frame(), align == Align::Center ? 0 : min_border, 0).moved({0, vertical_offset});
  if (sprite) room = draw_sprite(drawing, room);
  if (mod) room = draw_mod(drawing, room);
  if (!text.empty()) draw_text(drawing, room);
  Control::draw(drawing);
}

Rect Label::draw_sprite(Drawing& drawing, Rect room) const {
  SpriteStyle style;
  if (outline_sprite) style.outline = palette::highlight;
  const Size size = drawing.sprite_size(sprite);
  const Rect inner = RectInset(room, 0, sprite_margin);
  if (text.empty()) {
    drawing.sprite(sprite, aligned_part(inner, size.w, align), style);
    return room;
  }
  if (align == Align::Left) {
    drawing.sprite(sprite, {inner.x, inner.y, icon_width - 2 * sprite_margin, inner.h}, style);
    return {room.x + icon_width, room.y, room.w - icon_width, room.h};
  }
  // The caption keeps to the bottom, so that the captions of a row line up under pictures of any height.
  const int text_height = text_size(text).h;
  // A picture shrinks to fit above the text but is never enlarged. With 56 of inner height, a text
  // of 16 and a picture of 24, it stays 24 high and starts (56 - 24 - 16) / 2 = 8 down.
  const int height = std::clamp(inner.h - text_height, 0, size.h);
  const int top = inner.y + (inner.h - height - text_height) / 2;
  drawing.sprite(sprite, {inner.x, top, inner.w, height}, style);
  const int text_left = inner.x + (inner.w - text_size(text).w) / 2;
  return {text_left, inner.bottom() - text_height, text_size(text).w, text_height};
}

Rect Label::draw_mod(Drawing& drawing, Rect room) const {
  const std::string number = (*mod > 0 ? "+" : "") + std::to_string(*mod);
  // draw_sprite() may have left a room only as wide as the caption, so it is stretched to the
  // label's right edge again before the number is set there.
  room.w = frame().right() - min_border - room.x;
  room.w -= drawing.text(number, room, {.color = mod_color, .align = Align::Right}).w;
  return room;
}

void Label::draw_text(Drawing& drawing, Rect room) const {
  const Rect taken = drawing.text(text, room, {.color = text_color, .align = align});
  if (is_link) drawing.fill({taken.x, taken.bottom(), taken.w, 1}, text_color);
}

}  // namespace tarnwick
