#pragma once

#include <memory>
#include <optional>

#include "game/base/game.h"
#include "host/host.h"
#include "ui/interface.h"
#include "ui/ui.h"

namespace tarnwick {

/// The whole game, started and showing its first screen. Step or run its host to play.
class App {
 public:
  App(Platform platform, std::unique_ptr<Backend> backend, Log::Sink console = {});
  ~App();

  Host host;
  Game game{host};
  Ui ui{game};

 private:
  std::optional<Interface> interface_;
};

/// A console that writes to standard output.
void print_line(std::string_view line);

}  // namespace tarnwick
