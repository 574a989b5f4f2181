#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "util/value.h"

namespace tarnwick {

/// Reads the words, marks and literals of the save text and the entity text, from front to back.
class Scanner {
 public:
  /// `source` names the text in errors. Both must outlive the scanner.
  Scanner(std::string_view text, std::string_view source) : text_(text), source_(source) {}

  bool at_end() const { return position_ == text_.size(); }
  /// Counted in bytes from the start of the text.
  std::size_t position() const { return position_; }
  /// Back or forth, to a place in the text.
  void move_to(std::size_t position) { position_ = position; }
  /// A zero at the end.
  char peek() const { return at_end() ? '\0' : text_[position_]; }

  bool accept(char mark) {
    if (at_end() || text_[position_] != mark) return false;
    ++position_;
    return true;
  }
  void expect(char mark) {
    if (!accept(mark)) reject_for_lack_of(mark);
  }

  /// Stays on the line.
  void skip_blanks() {
    take_while([](char c) { return c == ' ' || c == '\t' || c == '\r'; });
  }
  /// Blanks and line breaks.
  void skip_space();
  /// Comments run from "--" to the end of the line, or from "--[[" to "]]".
  void skip_space_and_comments();

  /// Only as a whole word.
  bool accept_word(std::string_view word);
  /// One or more letters, digits and underscores.
  std::string_view word();
  bool at_name() const;
  std::string_view name();
  /// A number, a text or a boolean.
  Value literal();

  /// Throws Error with the source and the present line.
  [[noreturn]] void reject(std::string_view problem) const;

 private:
  std::string_view rest() const { return text_.substr(position_); }

  template <class Test>
  std::string_view take_while(Test test) {
    const std::size_t start = position_;
    position_ = std::find_if_not(text_.begin() + start, text_.end(), test) - text_.begin();
    return {text_.data() + start, position_ - start};
  }

  [[noreturn]] void reject_for_lack_of(char mark) const;
  std::string_view next_word() const;
  std::string_view digits();
  double number();
  std::string quoted();
  char escaped();
  char decimal_byte();

  std::string_view text_;
  std::string_view source_;
  std::size_t position_ = 0;
};

}  // namespace tarnwick
