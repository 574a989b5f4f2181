/*
 * Allocates, measures and crops images of RGBA pixels, and moves them to and from PNG files
 * through the stb libraries, whose implementations are compiled here and so must not be compiled
 * into another source file as well.
 */
#include "host/view/image.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>

#include "util/error.h"

#define STBI_ONLY_PNG
#define STBI_NO_LINEAR
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace tarnwick {
namespace {

// Serves both as the channel count given to stb and as the bytes of a pixel.
constexpr int channels = sizeof(Color);

}  // namespace

Image::Image(Size size, Color fill) : size_{size} {
  // Checked before the casts below, which would turn a negative side into a huge count.
  require(size.w >= 0 && size.h >= 0, "an image cannot have a negative size");
  pixels_.assign(static_cast<std::size_t>(size.w) * static_cast<std::size_t>(size.h), fill);
}

Rect Image::visible_bounds() const {
  Point low{size_.w, size_.h};
  Point high{-1, -1};
  for (int y = 0; y < size_.h; ++y) {
    const Color* pixels = row(y);
    int left = 0;
    int right = size_.w - 1;
    while (left <= right && pixels[left].a == 0) ++left;
    // Past here the row has a visible pixel, which stops the next loop without a bounds check.
    if (left > right) continue;
    while (pixels[right].a == 0) --right;
    low = {std::min(low.x, left), std::min(low.y, y)};
    high = {std::max(high.x, right), y};
  }
  return high.x < 0 ? Rect{} : Rect{low.x, low.y, high.x - low.x + 1, high.y - low.y + 1};
}

Image Image::cropped(Rect area) const {
  Image part{area.size()};
  const Rect shared = overlap(area, bounds());
  if (shared.empty()) return part;
  for (int y = shared.y; y < shared.bottom(); ++y) {
    // An area 5 wide that starts at x -2 gets its first shared pixel in column 2 of the part.
    std::copy_n(row(y) + shared.x, shared.w, part.row(y - area.y) + (shared.x - area.x));
  }
  return part;
}

Image load_png(const std::string& path) {
  Size size;
  // Asks for RGBA whatever the file holds, so that the byte count copied below fits.
  const std::unique_ptr<stbi_uc, void (*)(void*)> bytes{stbi_load(path.c_str(), &size.w, &size.h, nullptr, channels),
                                                        stbi_image_free};
  if (!bytes) fail(fmt::format("cannot read the picture {}: {}", path, stbi_failure_reason()));
  Image image{size};
  std::memcpy(static_cast<void*>(image.data()), bytes.get(),
              static_cast<std::size_t>(image.bounds().area()) * channels);
  return image;
}

void save_png(const Image& image, const std::string& path) {
  std::ofstream file{path, std::ios::binary};
  const auto write = [](void* stream, void* bytes, int count) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
  };
  const bool encoded =
      !image.empty() && stbi_write_png_to_func(write, &file, image.width(), image.height(), channels, image.data(), 0);
  // Closing flushes what is still buffered, so a failure to write that shows only in the check
  // after it.
  file.close();
  if (!encoded || !file) fail(fmt::format("cannot write the picture {}", path));
}

}  // namespace tarnwick
