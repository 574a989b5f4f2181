/*
 * Reads names, literals and blanks from a text, moving position_ past what has been taken.
 * literal() chooses by the first character between number(), quoted() and the two boolean words.
 * Whatever does not fit ends in reject(), which works out the line from position_, so no line
 * count is kept while reading.
 */
#include "util/scanner.h"

#include <fmt/format.h>

#include <climits>
#include <cmath>
#include <cstdlib>

#include "util/error.h"
#include "util/literals.h"

namespace tarnwick {
namespace {

/// A double holds every whole number of this many digits exactly.
constexpr std::size_t exact_digits = 15;
constexpr int digits_of_a_byte = 3;

// Takes no more than exact_digits digits, which keeps the sum well within a long long.
double whole_number(std::string_view digits) {
  long long value = 0;
  for (const char digit : digits) value = value * 10 + (digit - '0');
  return static_cast<double>(value);
}

}  // namespace

void Scanner::skip_space() {
  do {
    skip_blanks();
  } while (accept('\n'));
}

void Scanner::skip_space_and_comments() {
  for (skip_space(); rest().starts_with("--"); skip_space()) {
    if (rest().starts_with("--[[")) {
      const auto close = rest().find("]]");
      if (close == std::string_view::npos) reject("unfinished comment");
      // Steps over the closing marks too: in "--[[a]]" they are found at 5, and the scanner moves
      // on by 7.
      position_ += close + 2;
    } else {
      take_while([](char c) { return c != '\n'; });
    }
  }
}

// Reads with a copy of the scanner, so that looking ahead moves nothing.
std::string_view Scanner::next_word() const { return Scanner{*this}.take_while(continues_name); }

bool Scanner::accept_word(std::string_view word) {
  // The whole word has to match, so "return" is not accepted at the start of "returned". On
  // failure the position stays put. `word` must not be empty.
  if (peek() != word.front() || next_word() != word) return false;
  position_ += word.size();
  return true;
}

std::string_view Scanner::word() {
  const auto found = take_while(continues_name);
  if (found.empty()) reject("expected a name");
  return found;
}

// False for "true" and "false", which lets a caller send them on to literal().
bool Scanner::at_name() const { return starts_name(peek()) && is_name(next_word()); }

std::string_view Scanner::name() {
  const auto found = word();
  if (!is_name(found)) reject("expected a name");
  return found;
}

Value Scanner::literal() {
  if (peek() == '-' || is_digit(peek())) return number();
  if (accept('"')) return quoted();
  if (accept_word("true")) return true;
  if (accept_word("false")) return false;
  reject("expected a number, a text or a boolean");
}

std::string_view Scanner::digits() {
  const auto found = take_while([](char c) { return is_digit(c); });
  if (found.empty()) reject("expected a digit");
  return found;
}

double Scanner::number() {
  const double sign = accept('-') ? -1 : 1;
  const std::size_t start = position_;
  const auto whole = digits();
  if (accept('.')) digits();
  if (accept('e') || accept('E')) {
    if (!accept('+')) accept('-');
    digits();
  }
  const std::size_t length = position_ - start;
  // Equal lengths mean that neither a fraction nor an exponent followed: "12" is converted here,
  // "1.5" and "1e3" by strtod. The sign is applied last, so "-0" keeps it.
  if (length == whole.size() && length <= exact_digits) return sign * whole_number(whole);

  const double value = std::strtod(std::string{text_.substr(start, length)}.c_str(), nullptr);
  if (!std::isfinite(value)) reject("number out of range");
  return sign * value;
}

std::string Scanner::quoted() {
  // A bare line break ends the plain run and is then rejected as unfinished; only one behind a
  // backslash belongs to the text.
  const auto is_plain = [](char c) { return c != '"' && c != '\\' && c != '\n'; };
  std::string bytes{take_while(is_plain)};
  while (accept('\\')) {
    bytes += escaped();
    bytes += take_while(is_plain);
  }
  if (!accept('"')) reject("unfinished text");
  return bytes;
}

char Scanner::escaped() {
  // The two strings pair up by position and must stay equally long. The real line break in them is
  // the form that append_quoted writes.
  constexpr std::string_view written = "\"\\'\nrntabfv";
  constexpr std::string_view meant = "\"\\'\n\r\n\t\a\b\f\v";
  if (is_digit(peek())) return decimal_byte();
  const auto which = written.find(peek());
  if (which == std::string_view::npos) reject("unknown escape");
  ++position_;
  return meant[which];
}

char Scanner::decimal_byte() {
  int value = 0;
  // Stops after three digits, so \0075 is the byte 7 followed by the character 5.
  for (int count = 0; count < digits_of_a_byte && is_digit(peek()); ++count) {
    value = value * 10 + (text_[position_++] - '0');
  }
  if (value > UCHAR_MAX) reject("escape beyond a byte");
  return static_cast<char>(value);
}

void Scanner::reject(std::string_view problem) const {
  const auto line = 1 + std::count(text_.begin(), text_.begin() + position_, '\n');
  fail(fmt::format("{}:{}: {}", source_, line, problem));
}

void Scanner::reject_for_lack_of(char mark) const { reject(fmt::format("expected '{}'", mark)); }

}  // namespace tarnwick
