#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "util/geometry.h"

namespace tarnwick {

class Log;
class Picture;

/// The room that one character takes, in units.
inline constexpr Size character_size{7, 12};

/// The number of characters in UTF-8 text.
int character_count(std::string_view text);
/// Removes the first character from UTF-8 text that is not empty, and answers it.
char32_t take_character(std::string_view& text);

/// The game's one fixed-pitch typeface.
class Font {
 public:
  /// Without a resource folder every glyph is blank.
  Font(Log& log, const std::string& resource_folder);
  ~Font();

  /// In white at `scale` pixels to a unit, to be drawn at the top left of the character's room.
  const Picture& glyph(char32_t character, double scale);
  /// The glyph spread out on all sides, to be drawn under it.
  const Picture& halo(char32_t character, double scale);

 private:
  struct Face;

  std::unique_ptr<Face> face_;
};

}  // namespace tarnwick
