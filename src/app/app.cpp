#include "app/app.h"

#include <cstdio>
#include <utility>

#include "game/base/startup.h"
#include "game/persistence/load_game.h"
#include "game/persistence/save_game.h"
#include "host/backend/backend.h"
#include "host/queue/action_queue.h"
#include "host/sound/sound.h"
#include "ui/startup.h"

namespace tarnwick {

App::App(Platform platform, std::unique_ptr<Backend> backend, Log::Sink console)
    : host{std::move(platform), std::move(backend)} {
  host.log.set_sink(std::move(console));
  load_content(
      game, {.panes_and_input = [this] { load_interface_plugins(ui); }, .editor = [this] { load_editor_plugins(ui); }});
  // Once, before the screens ask what there is to load and before any save of this run. What it has to tell waits
  // for the main menu.
  recover_saves(game);
  build_screens(ui);
  enter_rules(game);
  enter_interface(ui);
  interface_.emplace(ui);
  finish_entering_rules(game);
  enter_editor(ui);
  game.frontend().show_main_menu();
  host.sound.play_title_music();
  // Closing the window or leaving the page loses nothing that can be saved.
  host.on_ending([this] { return SaveGameAtEnd(game); });
}

// A suspended action may be inside the interface, so it has to unwind while that still stands.
App::~App() { host.queue.clear(); }

void print_line(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace tarnwick
