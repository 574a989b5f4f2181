#include "host/panels/text_layout.h"

#include <algorithm>

namespace tarnwick {
namespace {

bool takes_room(char c) {
  const bool continues_a_character = (static_cast<unsigned char>(c) & 0xc0) == 0x80;
  return c != highlight_mark && !continues_a_character;
}

/// Where a word too long for a line ends its part of it: after the word's last slash, so that a path breaks between
/// its folders, or else at the end of the line. A slash that begins the word, after any blanks and marks, has no folder
/// before it.
std::size_t break_in_word(const std::string& lines) {
  const std::size_t newline = lines.rfind('\n');
  const std::size_t line = newline == std::string::npos ? 0 : newline + 1;
  const std::size_t word = lines.find_first_not_of(std::string{' ', highlight_mark}, line);
  const std::size_t slash = lines.rfind('/');
  return slash != std::string::npos && slash > word ? slash + 1 : lines.size();
}

}  // namespace

std::string without_marks(std::string_view text) {
  std::string plain{text};
  std::erase(plain, highlight_mark);
  return plain;
}

Size text_extent(std::string_view text) {
  Size extent{0, 1};
  int column = 0;
  for (const char c : text) {
    if (c == '\n') {
      ++extent.h;
      column = 0;
    } else if (takes_room(c)) {
      extent.w = std::max(extent.w, ++column);
    }
  }
  return extent;
}

Size text_size(std::string_view text) {
  const Size extent = text_extent(text);
  return {text_width(extent.w), extent.h * character_size.h};
}

std::string wrapped(std::string_view text, int columns) {
  constexpr auto none = std::string::npos;
  std::string lines;
  int column = 0;
  bool line_has_word = false;
  std::size_t last_gap = none;

  for (const char c : text) {
    if (c == '\n') {
      column = 0;
      line_has_word = false;
      last_gap = none;
    } else if (c == ' ') {
      if (line_has_word) last_gap = lines.size();
      if (column >= columns && lines.ends_with(' ')) {
        last_gap = line_has_word ? lines.size() - 1 : none;
        continue;
      }
      ++column;
    } else if (takes_room(c)) {
      if (column >= columns) {
        if (last_gap == none) {
          last_gap = break_in_word(lines);
          lines.insert(last_gap, 1, ' ');
        }
        lines[last_gap] = '\n';
        column = text_extent(std::string_view{lines}.substr(last_gap)).w;
        last_gap = none;
      }
      ++column;
      line_has_word = true;
    }
    lines += c;
  }
  return lines;
}

}  // namespace tarnwick
