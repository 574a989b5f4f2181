/*
 * Keeps a list of texts over map cells, moves them by the clock and draws them. A new line has no
 * birth time until advance() stamps it; later calls raise it and drop it when its lifetime is
 * over. make_room() runs as a line is added and pushes older ones up through the same height that
 * advance() raises, so a stack keeps its spacing as it rises.
 */
#include "host/view/floating_text.h"

#include <algorithm>
#include <cstdlib>

#include "host/view/camera.h"
#include "host/view/canvas.h"
#include "host/view/font.h"

namespace tarnwick {
namespace {

constexpr double text_size = 1.15;
constexpr int line_height = 15;
constexpr int picture_side = 24;
/// In map units above the ground: just over a figure's head and meters.
constexpr int start_height = 60;
constexpr double rise_per_ms = 0.02;
constexpr double fade_ms = 350;

/// A sentence stays longer than a number.
double lifetime(const FloatingText::Line& line) {
  constexpr int shortest_ms = 1200;
  constexpr int ms_per_character = 35;
  // Five characters last 1200 + 5 * 35 = 1375 ms, in which they rise 27.5 units.
  return shortest_ms + ms_per_character * character_count(line.text);
}

Spot extent(const FloatingText::Line& line) {
  const double text_width = character_count(line.text) * character_size.w * text_size;
  return line.picture ? Spot{text_width + picture_side, picture_side} : Spot{text_width, line_height};
}

/// The middle of the line's lower edge, on the screen.
Spot foot(const FloatingText::Line& line, const Camera& camera) {
  // The start height is taken off before the projection and the risen height after it, so lines
  // rise equally fast on the screen at every zoom.
  return camera.to_screen(camera.world_point(line.cell) - Spot{0, start_height}) - Spot{0, line.height};
}

}  // namespace

void FloatingText::show(Point cell, std::string text, Color color) { show_picture(cell, {}, std::move(text), color); }

void FloatingText::show_picture(Point cell, SpriteId picture, std::string text, Color color) {
  // Must come before the text is moved into the line.
  if (on_show) on_show(text);
  lines_.push_back({cell, std::move(text), color, picture});
  make_room();
}

bool FloatingText::advance(std::int64_t now) {
  if (lines_.empty()) return false;
  for (Line& line : lines_) {
    // A line does not rise in the frame that stamps it: now_ stands still while the list is empty,
    // so the difference could be large and make the line leap.
    if (line.born) line.height += static_cast<double>(now - now_) * rise_per_ms;
    if (!line.born) line.born = now;
  }
  now_ = now;
  std::erase_if(lines_, [now](const Line& line) { return static_cast<double>(now - *line.born) >= lifetime(line); });
  // True even if the last line has just gone, since the screen must be drawn without it.
  return true;
}

void FloatingText::draw(const Canvas& canvas) const {
  for (const Line& line : lines_) {
    const auto age = static_cast<double>(now_ - line.born.value_or(now_));
    // Full until the last 350 ms: of a lifetime of 1375 ms, an age of 1200 leaves 175 / 350 = 0.5.
    const double opacity = std::min(1.0, (lifetime(line) - age) / fade_ms);
    const Spot size = extent(line);
    const Spot anchor = foot(line, camera_);
    Spot left = anchor - size * 0.5;
    const double screen_width = camera_.viewport().w / canvas.scale();
    // Kept on the screen only while its foot is there. The left edge wins, so a line wider than
    // the screen starts at 0.
    if (anchor.x >= 0 && anchor.x <= screen_width) left.x = std::max(0.0, std::min(left.x, screen_width - size.x));
    if (line.picture) {
      const Point corner = rounded(left - Spot{0, picture_side / 2.0});
      canvas.sprite_fitted(line.picture, {corner.x, corner.y, picture_side, picture_side}, {.opacity = opacity});
      left.x += picture_side;
    }
    canvas.text_at(left - Spot{0, character_size.h * text_size / 2}, line.text,
                   {line.color.faded(opacity), text_size, palette::black.faded(opacity * opacity)});
  }
}

/// Older lines give way upwards, so that a stack reads from the top down.
void FloatingText::make_room() {
  constexpr std::size_t most_lines = 48;
  if (lines_.size() > most_lines) lines_.erase(lines_.begin());
  // From the newest, which stays put, to the oldest, so each line is measured against newer ones
  // that have already found their places.
  for (auto older = lines_.rbegin(); older != lines_.rend(); ++older) {
    for (auto newer = lines_.rbegin(); newer != older; ++newer) {
      const Spot apart = foot(*newer, camera_) - foot(*older, camera_);
      const bool side_by_side = std::abs(apart.x) >= (extent(*older).x + extent(*newer).x) / 2;
      // Two plain lines just shown over one cell are 0 apart, so the older goes up by 15.
      const double missing = extent(*newer).y - apart.y;
      if (side_by_side || missing <= 0.01 || -apart.y >= extent(*older).y) continue;
      older->height += missing;
    }
  }
}

}  // namespace tarnwick
