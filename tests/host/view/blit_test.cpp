#include "host/view/blit.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/view/image.h"

namespace tarnwick {
namespace {

TEST(Blit, ARowOfColoursBlendsEachPixelAsALoneFillOfItDoes) {
  // Every kind of alpha, over pixels that are opaque and some that are not, cut by the clip at either end.
  constexpr int alphas[] = {0, 1, 2, 64, 127, 128, 200, 254, 255};
  std::vector<Color> colors;
  for (int index = 0; index < 27; ++index) {
    colors.push_back(Color{static_cast<std::uint8_t>(index * 37), static_cast<std::uint8_t>(255 - index * 11),
                           static_cast<std::uint8_t>(index * 90), static_cast<std::uint8_t>(alphas[index % 9])});
  }
  Image ground{{16, 2}};
  for (const Point p : ground.bounds()) {
    ground[p] = Color{static_cast<std::uint8_t>(p.x * 16), 200, static_cast<std::uint8_t>(p.x * 9),
                      static_cast<std::uint8_t>(p.y == 0 ? 255 : p.x * 17)};
  }
  const Rect clip{3, 0, 10, 2};
  for (std::size_t first = 0; first + 9 <= colors.size(); first += 5) {
    for (int length = 1; length <= 9; ++length) {
      for (const Point at : {Point{0, 0}, {3, 1}, {7, 0}, {12, 1}}) {
        const std::span<const Color> run{colors.data() + first, static_cast<std::size_t>(length)};
        const Paints paints{run};
        Image expected = ground;
        for (int x = 0; x < length; ++x) Surface{expected, clip}.fill({at.x + x, at.y, 1, 1}, run[x]);
        Image drawn = ground;
        Surface{drawn, clip}.fill_row(at, paints);
        ASSERT_EQ(drawn, expected) << "from " << first << ", " << length << " pixels at " << at.x << ", " << at.y;
        Image played = ground;
        Recording recording;
        Surface{played, clip, &recording}.fill_row(at, paints);
        recording.play(played, played.bounds());
        ASSERT_EQ(played, expected);
      }
    }
  }
}

}  // namespace
}  // namespace tarnwick
