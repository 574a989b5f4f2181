/*
 * Turns the command line into Options, and Options into the Platform that the game starts with.
 * Parsing touches no files; prepare_platform then finds the resources, makes the data folder and
 * draws a seed if none was given. Bad input and missing folders are raised as errors for the
 * caller to print.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "host/files/disk.h"
#include "util/error.h"

namespace tarnwick {
namespace {

constexpr Size phone_size{390, 844};
constexpr int least_side = 200;
constexpr int most_side = 8192;

std::optional<int> parse_side(std::string_view text) {
  int side = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  // The whole text must be a number: "800px" stops early, and a number too large for an int sets
  // the error. Both give nothing, as does a side out of range.
  if (error != std::errc{} || end != text.data() + text.size() || side < least_side || side > most_side) return {};
  return side;
}

Size parse_size(std::string_view text) {
  const std::size_t cross = text.find('x');
  const auto width = parse_side(text.substr(0, cross));
  // Without an x, the width is read from the whole text and the height is missing, so "800" is
  // refused. "800x600x2" fails too, because "600x2" is not a number.
  const auto height = cross == std::string_view::npos ? std::nullopt : parse_side(text.substr(cross + 1));
  require(width && height, fmt::format("--size: {} is not WxH with both from {} to {}", text, least_side, most_side));
  return {*width, *height};
}

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  // A std::string must not be made from a null pointer, so an unset variable reads as empty.
  // Callers treat the two alike.
  return value ? value : "";
}

std::string default_data_folder() {
  if (const std::string data_home = environment("XDG_DATA_HOME"); !data_home.empty()) return data_home + "/tarnwick";
  require(!environment("HOME").empty(), "there is no home folder to keep games in; name a folder with --data-dir");
  return environment("HOME") + "/.local/share/tarnwick";
}

}  // namespace

std::string writable_folder(const std::string& path) {
  require(!path.empty(), "--data-dir: the name is empty");
  // Made absolute so that a later change of the working directory does not move the data.
  const std::string folder = as_folder(std::filesystem::absolute(path).string());
  create_folder(folder);
  // The game folder is swept when a game loads; what was cut off here, the options or the pool, nothing else takes.
  delete_unfinished_writes(folder);
  // That a folder exists does not show that it takes writes, so a file is written and removed at
  // once.
  const std::string probe = folder + "write-test";
  write_file(probe, "");
  delete_file(probe);
  return folder;
}

namespace {

std::string find_resources() {
  // Goes by the program's own place, not the working directory: /usr/bin/tarnwick gives /usr, then
  // /usr/resources and /usr/share/tarnwick are tried in that order.
  const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  for (const char* place : {"resources", "share/tarnwick"}) {
    if (const std::string folder = (prefix / place).string(); folder_exists(folder)) return as_folder(folder);
  }
  fail(fmt::format("the pictures and sounds are missing: {} has no resources or share/tarnwick", prefix.string()));
}

}  // namespace

Options parse_options(const Program& program, int argc, const char* const* argv) {
  Options options;
  std::string profile = "desktop";
  // Kept as text until the profile has set its own size, so that --size wins wherever it stands.
  std::optional<std::string> size;

  CLI::App parser{program.description, program.name};
  parser.add_option("--seed", options.seed, "The same seed and input give the same game")->type_name("N");
  parser.add_option("--data-dir", options.data_dir, "Where worlds, games and options are kept")->type_name("DIR");
  parser.add_option("--profile", profile, "Play with mouse and keys, or as on a phone")
      ->check(CLI::IsMember({"desktop", "phone"}));
  parser.add_option("--size", size, "The screen's size in pixels")->type_name("WxH");
  parser.set_version_flag("--version", program.name + " " TARNWICK_VERSION);
  if (!program.operand.empty()) parser.add_option(program.operand, options.operand)->required();

  // The library reports help and version as exceptions derived from ParseError, so they must be
  // caught before it or they would count as mistakes.
  try {
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    options.reply = parser.help();
  } catch (const CLI::CallForVersion&) {
    options.reply = parser.version() + "\n";
  } catch (const CLI::ParseError& error) {
    fail(fmt::format("{} (see --help)", error.what()));
  }

  if (profile == "phone") {
    options.profile = Profile::Phone;
    options.size = phone_size;
  }
  // "--profile phone --size 500x900" gives 500x900; the phone alone gives 390x844, and the desktop
  // alone leaves the size open.
  if (size) options.size = parse_size(*size);
  return options;
}

Platform prepare_platform(const Options& options) {
  // Looked up first, so that a program without its resources stops before it makes a data folder.
  const std::string resources = find_resources();
  return {.desktop = options.profile == Profile::Desktop,
          .data_folder = writable_folder(options.data_dir ? *options.data_dir : default_data_folder()),
          .application_folder = resources,
          .resource_folder = resources,
          .script_folder = resources,
          .home_page = TARNWICK_HOME_PAGE,
          .seed = options.seed ? *options.seed : std::random_device{}()};
}

}  // namespace tarnwick
