// Writes the default character pool into a resource folder. Unlike the other resources, it is made by the game's rules.

#include <fmt/format.h>

#include <cstdlib>

#include "game/base/game.h"
#include "game/base/startup.h"
#include "game/persistence/char_pool.h"
#include "host/files/disk.h"
#include "host/host.h"
#include "util/error.h"

int main(int argc, char** argv) {
  using namespace tarnwick;
  try {
    require(argc == 2, "name the resource folder");
    Host host;
    Game game{host};
    load_content(game);
    write_file(as_folder(argv[1]) + std::string{pool_file}, pool_text(game, default_pool(game)));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tarnwick-furnish: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
