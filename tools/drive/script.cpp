/*
 * Turns one line of a script into a call on the Player, the bot or the monkey. run_line() splits
 * off the first word, finds it in a table and hands the trimmed rest to the function beside it.
 * Commands report failure by throwing, and the caller decides what to print.
 */
#include "script.h"

#include <charconv>
#include <utility>

#include "bot.h"
#include "game/base/env.h"
#include "game/base/game_time.h"
#include "monkey.h"
#include "player.h"
#include "util/error.h"
#include "util/text.h"

namespace tarnwick {
namespace {

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r";
  const std::size_t first = text.find_first_not_of(blanks);
  // Text of blanks alone is caught first, as substr() would throw for npos. In "  a b " the first
  // is 2 and the last 4, which leaves 4 + 1 - 2 = 3 characters. The carriage return among the
  // blanks lets scripts with Windows line ends work.
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

/// The first word, and the rest.
std::pair<std::string_view, std::string_view> split_word(std::string_view text) {
  // Without a blank, find() gives npos, so the whole text is the word and the rest is empty.
  const std::string_view word = text.substr(0, text.find(' '));
  return {word, trimmed(text.substr(word.size()))};
}

int parse_number(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars() stops at the first character that does not fit, so the end is checked too: "-3"
  // passes, "12x" does not. Empty text and numbers too big for an int are refused as well.
  require(error == std::errc{} && end == text.data() + text.size(), fmt::format("\"{}\" is not a number", text));
  return number;
}

Point parse_point(std::string_view text) {
  const auto [x, y] = split_word(text);
  // Anything after the second number stays part of y and makes it fail: "3 4 5" tries to read "4
  // 5".
  return {parse_number(x), parse_number(y)};
}

Key parse_key(std::string_view name) {
  const auto key = key_named(name);
  require(key, fmt::format("there is no key \"{}\"", name));
  return *key;
}

void expect(Player& player, std::string_view text) {
  // An empty text is contained in any other, so without this the check would pass whenever the
  // screen shows some text.
  require(!text.empty(), "there is no text to expect");
  require(player.sees(text), fmt::format("no text on the screen contains \"{}\"", text));
}

/// Looks at what the line before printed, for what the game tells only its console.
void logged(Player& player, std::string_view text) {
  require(!text.empty(), "there is no text to look for");
  require(player.has_logged(text), fmt::format("the line before printed nothing that contains \"{}\"", text));
}

void did(Player& player, std::string_view ident) {
  require(player.has_run(ident), fmt::format("no action \"{}\" has run", ident));
}

// The lambdas in the table capture nothing, so they convert to plain function pointers and the
// table can be constexpr.
struct Command {
  std::string_view name;
  void (*run)(Player& player, std::string_view argument);
};

constexpr Command commands[] = {
    {"tap", [](Player& player, std::string_view text) { player.tap(text); }},
    {"click", [](Player& player, std::string_view point) { player.click(parse_point(point)); }},
    {"cell", [](Player& player, std::string_view offset) { player.tap_cell(parse_point(offset)); }},
    {"key", [](Player& player, std::string_view name) { player.press_key(parse_key(name)); }},
    {"resize",
     [](Player& player, std::string_view size) {
       const Point pixels = parse_point(size);
       player.resize({pixels.x, pixels.y});
     }},
    {"expect", expect},
    {"bot", [](Player& player, std::string_view rounds) { run_bot(player, parse_number(rounds)); }},
    {"monkey", [](Player& player, std::string_view events) { run_monkey(player, parse_number(events)); }},
    {"did", did},
    {"logged", logged},
    {"texts", [](Player& player, std::string_view) { print_texts(player); }},
    {"shot", [](Player& player, std::string_view file) { player.screenshot(std::string{file}); }},
};

}  // namespace

void run_line(Player& player, std::string_view line) {
  const auto [name, argument] = split_word(trimmed(line));
  // Returns before the console is forgotten, so comments and empty lines may stand between a
  // command and its `logged`.
  if (name.empty() || name.starts_with('#')) return;
  // `logged` leaves the lines alone, so several in a row can check the output of the same command.
  if (name != "logged") player.forget_console();
  for (const Command& command : commands) {
    // The first entry of that name wins and ends the call; fail() is reached only when none
    // matches.
    if (command.name == name) return command.run(player, argument);
  }
  fail(fmt::format("there is no command \"{}\"", name));
}

void print_texts(Player& player) {
  for (const auto& [text, rect] : player.look()) {
    // Position, then size, in interface units. Line breaks are folded so that each text takes one
    // line of output.
    fmt::print("{:4} {:4} {:4} {:4}  {}\n", rect.x, rect.y, rect.w, rect.h, on_one_line(text));
  }
}

std::string summary(Player& player) {
  const Game& game = player.app().game;
  const Env& env = game.env;
  return fmt::format("errors={} rounds={} fights={} kills={} deaths={} stairs={}", game.log.faults(), game.time.now(),
                     env.fights, env.kills, env.deaths, env.stairs_taken);
}

}  // namespace tarnwick
