/*
 * Plays one script against a headless game and turns the outcome into an exit status. Once the
 * options are parsed, drive() fills in the defaults, builds the Player and feeds it the script
 * line by line until one fails. A run succeeds only if no line failed and the host's log holds no
 * faults.
 */
#include <cstdlib>
#include <exception>
#include <iostream>
#include <sstream>

#include "app/options.h"
#include "host/files/disk.h"
#include "player.h"
#include "script.h"

namespace tarnwick {
namespace {

const Program program{"tarnwick-drive",
                      "Plays the game from a script (- for standard input), with no window and on a virtual clock.\n"
                      "Lines: tap TEXT, click X Y, cell DX DY, key NAME, resize W H, expect TEXT, texts, shot FILE,\n"
                      "did ACTION, logged TEXT (printed by the line before), bot ROUNDS, monkey EVENTS.\n"
                      "Unless told otherwise it uses seed 1 and an empty data folder, which it deletes afterwards.",
                      "SCRIPT"};

/// False once a line has failed.
bool follow(Player& player, std::istream& script) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      run_line(player, line);
    } catch (const std::exception& error) {
      fmt::print("line {} failed: {}\n{}\nThe screen shows:\n", number, line, error.what());
      print_texts(player);
      return false;
    }
  }
  return true;
}

bool drive(Options options) {
  const bool from_input = options.operand == "-";
  // The file is read only when a script was named. For "-" this stream stays empty and follow()
  // gets standard input instead.
  std::istringstream file{from_input ? "" : read_file(options.operand)};
  // Declared before the player and so destroyed after it: the folder has to outlast the game that
  // keeps its data there.
  const TemporaryFolder scratch;
  options.data_dir = options.data_dir.value_or(scratch.path());
  options.seed = options.seed.value_or(1);

  Player player{prepare_platform(options), options.size.value_or(HeadlessBackend::default_size), print_line};
  const bool followed = follow(player, from_input ? std::cin : file);
  // Printed after a failed line too, so that the counts show how far the run came.
  print_line(summary(player));
  return followed && player.app().host.log.faults() == 0;
}

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) {
  using namespace tarnwick;
  try {
    const Options options = parse_options(program, argc, argv);
    // A reply means that parsing alone has answered the call, so no game is started.
    if (!options.reply) return drive(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    fmt::print("{}", *options.reply);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program.name, error.what());
    return EXIT_FAILURE;
  }
}
