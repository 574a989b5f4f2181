// Bakes the resources that are made by the game's own rules: the room templates and the default characters.

#include <fmt/format.h>

#include <cstdlib>

#include "game/base/game.h"
#include "game/base/startup.h"
#include "game/base/tiles.h"
#include "game/persistence/char_pool.h"
#include "host/files/disk.h"
#include "host/host.h"
#include "rooms.h"
#include "util/error.h"

namespace tarnwick {
namespace {

// Content and tiles are loaded first, because the templates are built from prototypes and tiles
// looked up by name. Paths are joined by plain concatenation, so `resources` has to end with a
// separator.
void furnish(const std::string& resources) {
  Host host;
  Game game{host};
  load_content(game);
  LoadTiles(game);

  const std::string templates = resources + "templates/";
  // Starting from nothing keeps templates that are no longer made from lingering.
  delete_folder(templates);
  for (const char* folder : {"stairs", "decorators"}) create_folder(templates + folder);
  for (const TemplateFiles& files : {room_templates(game), outdoor_templates(game)}) {
    for (const auto& [path, bytes] : files) write_file(templates + path, bytes);
  }
  write_file(resources + std::string{pool_file}, pool_text(game, default_pool(game)));
}

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) {
  try {
    // The program's name counts as the first argument, so 2 means exactly one folder. Standing
    // inside the try, a wrong call ends in a message and a failure status.
    tarnwick::require(argc == 2, "name the resource folder");
    tarnwick::furnish(tarnwick::as_folder(argv[1]));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tarnwick-furnish: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
