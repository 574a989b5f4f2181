#pragma once

#include <string>
#include <string_view>

#include "host/view/font.h"
#include "util/geometry.h"

namespace tarnwick {

/// Switches the highlight on or off, and takes no room.
inline constexpr char highlight_mark = '@';

constexpr int text_width(int characters) { return characters * character_size.w; }

std::string without_marks(std::string_view text);

/// The characters in the longest line, and the number of lines.
Size text_extent(std::string_view text);
/// The same in interface units.
Size text_size(std::string_view text);

/// Breaks lines that are longer than `columns` between words, or inside a word that fills a line by itself: after its
/// last slash on the line where it has one, so that a path breaks between its folders. Leading blanks and the text's
/// own line breaks stay.
std::string wrapped(std::string_view text, int columns);

}  // namespace tarnwick
