/*
 * Compares a held frame, drawn at other steps and origins, with a plain calculation of which held
 * pixel each screen pixel should show. Each framing is drawn without Bands and with them, and both
 * must match. Pixels outside shown_in() have to keep the black they started with.
 */
#include "host/view/held_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "host/view/bands.h"

namespace tarnwick {
namespace {

TEST(HeldFrame, ShowsEachPixelAsTheNearestHeldOneWhileTheZoomShrinksOrGrowsIt) {
  // Every pixel of the held frame its own colour.
  Image held{{97, 61}};
  for (const Point p : held.bounds()) {
    held[p] = {static_cast<std::uint8_t>(p.x), static_cast<std::uint8_t>(p.y), static_cast<std::uint8_t>(p.x ^ p.y)};
  }
  const Framing then{{40, -12}, 24};
  HeldFrame frame;
  frame.hold(held, then, nullptr);
  Bands bands{3};
  // Shrunk a little, as at each step of a zoom out, and far; grown a little and far; moved aside too.
  for (const Framing now : {Framing{{41, -10}, 23}, Framing{{70, 5}, 11}, Framing{{38, -15}, 25},
                            Framing{{10, -40}, 60}, Framing{{-30, 7}, 24}}) {
    for (Bands* drawn_by : {static_cast<Bands*>(nullptr), &bands}) {
      Image screen{held.size(), palette::black};
      frame.draw(screen, now, drawn_by);
      const Rect shown = frame.shown_in(screen.size(), now);
      // An empty area would let the loop below pass without comparing a single held pixel.
      ASSERT_FALSE(shown.empty());
      const double ratio = static_cast<double>(then.step) / now.step;
      for (const Point p : screen.bounds()) {
        if (!shown.contains(p)) {
          ASSERT_EQ(screen[p], palette::black) << p.x << "," << p.y;
          continue;
        }
        const auto source = [&](double pixel, int origin_now, int origin_then, int count) {
          // Measured from the middle of the pixel. For column 0 at step 60 and origin 10, the
          // ratio is 24 / 60 = 0.4, and 40 + (0.5 - 10) * 0.4 = 36.2 gives held column 36. The
          // clamp keeps rounding at the edges inside the held image.
          return std::clamp(static_cast<int>(std::floor(origin_then + (pixel + 0.5 - origin_now) * ratio)), 0,
                            count - 1);
        };
        const Point from{source(p.x, now.origin.x, then.origin.x, held.width()),
                         source(p.y, now.origin.y, then.origin.y, held.height())};
        ASSERT_EQ(screen[p], held[from]) << "step " << now.step << " at " << p.x << "," << p.y;
      }
    }
  }
}

}  // namespace
}  // namespace tarnwick
