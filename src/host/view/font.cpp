/*
 * Splits UTF-8 text into characters and makes a picture of each with stb_truetype, at the scale
 * asked for. Glyphs and their halos share one map, filled on demand by character and scale. Since
 * even a lookup may add to or empty that map, and nothing locks it, calls on one Font must not
 * overlap between threads.
 */
#include "host/view/font.h"

#include <algorithm>
#include <map>
#include <optional>

#include "host/files/disk.h"
#include "host/view/picture.h"
#include "util/error.h"
#include "util/log.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace tarnwick {
namespace {

/// From the top of a character's room, in units.
constexpr double baseline = 9.4;
/// Enough for every size of one display. More are left over from resizing the window.
constexpr std::size_t glyphs_kept = 2000;

bool continues_character(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

/// Light letters on dark look thinner than they are, so their edges are given some weight.
std::uint8_t weighted(int cover) { return static_cast<std::uint8_t>(cover + cover * (255 - cover) / 400); }

}  // namespace

int character_count(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return !continues_character(c); }));
}

char32_t take_character(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // Keeps the lead byte's own bits, to which each further byte adds six: 0xc3 0xa9 gives 3, then 3
  // << 6 | 0x29 = 0xe9.
  char32_t character = lead & (lead < 0x80 ? 0x7fU : lead < 0xe0 ? 0x1fU : lead < 0xf0 ? 0x0fU : 0x07U);
  // Goes by the bytes that are there, not by the length that the lead announces, so a character
  // cut short ends at the next lead or at the end of the text.
  for (text.remove_prefix(1); !text.empty() && continues_character(text.front()); text.remove_prefix(1)) {
    character = character << 6 | (static_cast<unsigned char>(text.front()) & 0x3fU);
  }
  return character;
}

struct Font::Face {
  struct Glyph {
    Picture picture;
    std::optional<Picture> halo;
  };

  // The font info points into these bytes, so they must stay unchanged for as long as it is used.
  std::string file;
  std::optional<stbtt_fontinfo> info;
  std::map<std::pair<char32_t, double>, Glyph> glyphs;

  void open(const std::string& path) {
    file = read_file(path);
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.c_str());
    constexpr std::size_t header_size = 12;
    stbtt_fontinfo opened{};
    require(
        file.size() > header_size && stbtt_GetFontOffsetForIndex(bytes, 0) == 0 && stbtt_InitFont(&opened, bytes, 0),
        path + " is not a font");
    // Set only once the checks have passed; after a failure it stays absent and render() answers
    // blanks.
    info = opened;
  }

  Picture render(int character, double scale) const {
    if (!info) return {};
    int advance = 0;
    stbtt_GetCodepointHMetrics(&*info, 'm', &advance, nullptr);
    // Scales the font so that the advance of an "m" fills a character's room: 14 pixels at a scale
    // of 2.
    const auto size = static_cast<float>(character_size.w * scale / advance);
    Rect box;
    unsigned char* covers = stbtt_GetCodepointBitmap(&*info, size, size, character, &box.w, &box.h, &box.x, &box.y);
    // Characters without a shape, such as the space, have no bitmap.
    if (!covers) return {};
    Image image{box.size()};
    std::transform(covers, covers + box.area(), image.begin(), [](int cover) {
      const std::uint8_t alpha = weighted(cover);
      return Color{alpha, alpha, alpha, alpha};
    });
    stbtt_FreeBitmap(covers, nullptr);
    // The box is measured from the baseline, so the baseline's depth is added to count from the
    // top of the room: 19 pixels at a scale of 2.
    return {image, {box.x, box.y + round_int(baseline * scale)}};
  }

  Glyph& glyph(char32_t character, double scale) {
    // Emptied before the new entry goes in, so the answered reference is good, but those from
    // earlier calls end here.
    if (glyphs.size() > glyphs_kept) glyphs.clear();
    const auto [known, is_new] = glyphs.try_emplace({character, scale});
    if (is_new) known->second.picture = render(static_cast<int>(character), scale);
    return known->second;
  }
};

Font::Font(Log& log, const std::string& resource_folder) : face_{std::make_unique<Face>()} {
  if (resource_folder.empty()) return;
  try {
    face_->open(resource_folder + "/fonts/mono.ttf");
  } catch (const Error& error) {
    log.fault("{}", error.what());
  }
}

// Defined here because destroying the pointer needs the complete Face.
Font::~Font() = default;

const Picture& Font::glyph(char32_t character, double scale) { return face_->glyph(character, scale).picture; }

const Picture& Font::halo(char32_t character, double scale) {
  Face::Glyph& glyph = face_->glyph(character, scale);
  // Made at the first request and kept beside its glyph. Below a scale of 1 the outline is still
  // asked for with 1.
  if (!glyph.halo) glyph.halo = glyph.picture.outline(std::max(1.0, scale), 0);
  return *glyph.halo;
}

}  // namespace tarnwick
