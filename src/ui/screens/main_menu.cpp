#include "ui/screens/main_menu.h"

#include <algorithm>

#include "game/base/game.h"
#include "game/generators/generate_world.h"
#include "game/generators/generator.h"
#include "game/persistence/archiver.h"
#include "game/persistence/load_game.h"
#include "host/device.h"
#include "host/host.h"
#include "host/panels/panels.h"
#include "host/queue/timers.h"
#include "host/view/sprites.h"
#include "ui/screens/party_screen.h"
#include "ui/ui.h"
#include "ui/widgets/message_pane.h"

namespace tarnwick {
namespace {

constexpr Size logo_size{380, 250};
constexpr Size button_size{220, 38};
constexpr int gap = 10;
constexpr int notice_height = 40;
constexpr int link_height = 22;
constexpr int menu_height = logo_size.h + 5 * gap + 3 * button_size.h + notice_height + link_height;
/// In a browser the buttons are set only this long after the menu is made, though the page has put the stored files
/// in place before the program starts; until then both stay enabled.
constexpr int web_storage_delay_ms = 2500;

}  // namespace

MainMenu::MainMenu(Ui& ui)
    : FrontScreen{ui, {std::min(logo_size.w, ui.host.panels.screen_size().w), menu_height}},
      background_{ui.host.sprites.image("startup/", "Logo")} {
  int top = logo_size.h + gap;
  const auto add_button = [&](std::string text, Button::Callback action) {
    const Rect place{(frame().w - button_size.w) / 2, top + gap, button_size.w, button_size.h};
    top = place.bottom();
    return add<Button>(std::move(text), std::move(action), place);
  };
  load_game_button_ = add_button("Continue Game", [this] { load_game(); });
  new_game_button_ = add_button("New Game", [this] { new_game(); });
  add_button("New World", [this] { ask_for_new_world(); });

  const auto notice =
      add<Label>("  Copyright (c) 2026\n the Tarnwick authors ", Rect{0, top + gap, frame().w, notice_height});
  notice->borderless = true;
  notice->text_color = palette::grey;

  const Platform& platform = host().platform;
  if (platform.web) {
    // Not after(), which needs an owner that a control has not got yet while it is made.
    host().timers.after(web_storage_delay_ms, [this] {
      game().log.line("Refreshing main menu...");
      update_buttons();
    });
    return;
  }
  if (!platform.home_page.empty()) {
    const Rect place{0, notice->frame().bottom(), frame().w, link_height};
    const auto link = add<Button>(
        platform.home_page, [this] { open_home_page(); }, place);
    link->is_link = true;
    link->text_color = palette::link;
  }
  update_buttons();
}

void MainMenu::update_buttons() {
  new_game_button_->set_enabled(has_saved_world(game()));
  load_game_button_->set_enabled(has_saved_game(game()));
  // What went wrong with the saved files while the screens were built, the pool's too, is told once the menu is up.
  tell_untold_problems(game());
}

void MainMenu::screen_resized(Size before) {
  Control::screen_resized(before);
  const int width = std::min(logo_size.w, host().panels.screen_size().w);
  const int was = frame().w;
  if (width == was) return;
  // The lines of text span the menu, and the buttons stand in its middle.
  for (const ControlRef& child : children()) {
    const Rect place = child->frame();
    if (place.w == was) {
      child->set_size({width, place.h});
    } else {
      child->set_origin({(width - place.w) / 2, place.y});
    }
  }
  set_size({width, frame().h});
  if (visible()) center_on_screen();
}

void MainMenu::draw(Drawing& drawing) {
  drawing.sprite(background_, {0, 0, frame().w, logo_size.h});
  Control::draw(drawing);
}

void MainMenu::ask_for_new_world() {
  hide();
  const auto stay = [this] {
    show();
    ui().message_pane->hide();
  };
  ui().message_pane->show(
      "This will generate a new world, it may take a long time. Please leave the game @open@ while the world is being "
      "generated.",
      {{"Generate new world", [this] { after_a_breath([this] { new_world(); }); }}, {"Cancel", stay}});
}

void MainMenu::new_world() {
  if (!ui().message_pane->visible()) return;  // The button was pressed twice.
  const auto return_to_menu = [this](const GenerationReport&) {
    update_buttons();
    show();
  };
  generate_world(game(), game().generators.first(), {.on_finished = return_to_menu});
  ui().message_pane->hide();
}

void MainMenu::new_game() {
  hide();
  ui().partyscreen->open([this] {
    update_buttons();
    show();
  });
}

void MainMenu::load_game() {
  hide();
  after_a_breath([this] { LoadGame(game()); });
}

void MainMenu::open_home_page() {
  game().log.line("Opening homepage...");
  host().device.open_url(host().platform.home_page);
}

void MainMenu::after_a_breath(std::function<void()> task) { after(host().platform.web ? 750 : 1, std::move(task)); }

}  // namespace tarnwick
