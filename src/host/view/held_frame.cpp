/*
 * Keeps one drawn frame with the framing it was drawn at, and shows it under another framing by
 * picking the nearest held pixel. Two inverse mappings, both anchored at the map's origin, carry
 * points between the screen and the held image. The rectangle shown, the pixels read and the
 * drawing itself all go through them, and so agree.
 */
#include "host/view/held_frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "host/view/bands.h"

namespace tarnwick {
namespace {

// Copies whole rows and ignores a band's x and width, so both images must be equally wide and `to`
// at least as high.
void copy_rows(const Image& from, Image& to, Bands* bands) {
  const auto copy = [&](Rect band) {
    const auto bytes = static_cast<std::size_t>(band.h) * static_cast<std::size_t>(from.width()) * sizeof(Color);
    std::memcpy(to.row(band.y), from.row(band.y), bytes);
  };
  if (bands) return bands->draw(from.bounds(), copy);
  copy(from.bounds());
}

/// The pixel, of `count` in a row, that the point falls in.
int nearest(double point, int count) { return std::clamp(static_cast<int>(std::floor(point)), 0, count - 1); }

}  // namespace

void HeldFrame::hold(const Image& frame, Framing framing, Bands* bands) {
  if (image_.size() != frame.size()) image_ = Image{frame.size()};
  copy_rows(frame, image_, bands);
  framing_ = framing;
}

Image& HeldFrame::hold_in_place(Size size, Framing framing) {
  // Each side only grows: 800x600 asked for 700x650 becomes 800x650. Growing discards the old
  // pixels, while reuse leaves them until they are drawn over.
  if (image_.width() < size.w || image_.height() < size.h) {
    image_ = Image{{std::max(image_.width(), size.w), std::max(image_.height(), size.h)}};
  }
  framing_ = framing;
  return image_;
}

Rect HeldFrame::shown_in(Size screen, Framing framing) const {
  // ratio() divides by this step, so a framing without one must stop here.
  if (image_.empty() || framing.step <= 0) return {};
  // The first pixel whose centre lies at or beyond the point.
  const auto from = [](double point) { return static_cast<int>(std::ceil(point - 0.5)); };
  const Spot first = target_of({0, 0}, framing);
  const Spot last = target_of(to_spot(Point{image_.width(), image_.height()}), framing);
  // With both origins at 0, 101 held pixels at step 10 shown at step 5 end at 50.5: pixel 50 has
  // its centre on that edge and is left out, so the width is 50.
  const Rect shown{from(first.x), from(first.y), from(last.x) - from(first.x), from(last.y) - from(first.y)};
  return overlap(shown, {0, 0, screen.w, screen.h});
}

Rect HeldFrame::read_for(Rect pixels, Framing framing) const {
  const Rect shown = overlap(pixels, shown_in({pixels.right(), pixels.bottom()}, framing));
  if (shown.empty()) return {};
  // Takes the centres of the outermost pixels, as draw() does, so the range ends at the last
  // column and row read.
  const Spot first = source_of({shown.x + 0.5, shown.y + 0.5}, framing);
  const Spot last = source_of({shown.right() - 0.5, shown.bottom() - 0.5}, framing);
  const Point from{nearest(first.x, image_.width()), nearest(first.y, image_.height())};
  return {from.x, from.y, nearest(last.x, image_.width()) + 1 - from.x, nearest(last.y, image_.height()) + 1 - from.y};
}

void HeldFrame::draw(Image& frame, Framing framing, Bands* bands, Rect area) const {
  const Rect shown = overlap(area, shown_in(frame.size(), framing));
  if (shown.empty()) return;
  std::vector<int> columns(static_cast<std::size_t>(shown.w));
  for (int x = 0; x < shown.w; ++x) {
    columns[static_cast<std::size_t>(x)] = nearest(source_of({shown.x + x + 0.5, 0}, framing).x, image_.width());
  }
  // While the zoom is near the held one, most pixels of a row follow the one before it in the held row too: such runs
  // are copied whole.
  struct Run {
    int target;
    int source;
    int length;
  };
  std::vector<Run> runs;
  for (int x = 0; x < shown.w; ++x) {
    const int column = columns[static_cast<std::size_t>(x)];
    // Columns 5 6 7 7 8 give two runs, 5 to 7 and 7 to 8.
    if (!runs.empty() && runs.back().source + runs.back().length == column) {
      ++runs.back().length;
    } else {
      runs.push_back({x, column, 1});
    }
  }
  constexpr int shortest_copied_run = 4;
  // Runs must average more than four pixels to be copied: a row 100 wide allows 24 of them, not
  // 25.
  const bool copies_runs = static_cast<int>(runs.size()) * shortest_copied_run < shown.w;
  const auto scale = [&](Rect band) {
    // Kept per band, so that a repeated row is copied only from one that this same call has
    // written; -1 matches no row.
    int previous_source = -1;
    const Color* previous_target = nullptr;
    for (int y = band.y; y < band.bottom(); ++y) {
      const int source_row = nearest(source_of({0, y + 0.5}, framing).y, image_.height());
      Color* target = frame.row(y) + shown.x;
      // While it grows, rows repeat.
      if (source_row == previous_source) {
        std::memcpy(target, previous_target, static_cast<std::size_t>(shown.w) * sizeof(Color));
        continue;
      }
      const Color* source = image_.row(source_row);
      if (copies_runs) {
        for (const Run& run : runs) {
          std::memcpy(target + run.target, source + run.source, static_cast<std::size_t>(run.length) * sizeof(Color));
        }
      } else {
        for (int x = 0; x < shown.w; ++x) target[x] = source[columns[static_cast<std::size_t>(x)]];
      }
      previous_source = source_row;
      previous_target = target;
    }
  };
  if (bands) return bands->draw(shown, scale);
  scale(shown);
}

// A pixel 20 right of the origin at step 40 lies 10 right of it in a frame held at step 20.
Spot HeldFrame::source_of(Spot pixel, Framing framing) const {
  return to_spot(framing_.origin) + (pixel - to_spot(framing.origin)) * ratio(framing);
}

Spot HeldFrame::target_of(Spot held, Framing framing) const {
  return to_spot(framing.origin) + (held - to_spot(framing_.origin)) * (1 / ratio(framing));
}

}  // namespace tarnwick
