/*
 * Reads the options, then either prints the reply to --help or --version or plays until the host
 * stops running. Exceptions from either path end in main as one line on standard error and a
 * failing exit code.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <exception>
#include <utility>

#include "app/app.h"
#include "app/options.h"
#include "host/backend/sdl/sdl_backend.h"
#include "host/view/image.h"

namespace tarnwick {
namespace {

void play(const Options& options) {
  Platform platform = prepare_platform(options);
  // Loaded before the platform is moved into the App, which may leave its folder names empty.
  const Image icon = load_png(platform.resource_folder + "ui/windowicon.png");
  App app{std::move(platform), open_sdl_backend("Tarnwick", icon, options.size), print_line};
  app.host.run();
}

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) {
  using namespace tarnwick;
  try {
    const Options options = parse_options({"tarnwick", "Lead a party of four to slay the necromancer."}, argc, argv);
    if (options.reply) {
      fmt::print("{}", *options.reply);
    } else {
      play(options);
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tarnwick: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
