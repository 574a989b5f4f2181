/*
 * Builds a complete game with its interface in a temporary folder, as a base for fixtures or as an
 * object of its own. Rules and interface are entered before the party is placed, and the
 * constructor runs the host until idle, so a test begins with nothing pending. Taps made through
 * choose() and tap_on() settle in the same way, and the destructor checks the log for faults.
 */
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "game/action/action.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/loaders.h"
#include "game/base/startup.h"
#include "game/base/tiles.h"
#include "game/character/party.h"
#include "host/files/disk.h"
#include "host/test_rig.h"
#include "ui/interface.h"
#include "ui/panes/touch_ui.h"
#include "ui/startup.h"
#include "ui/ui.h"

namespace tarnwick {

/// The whole interface over a running game: a party of two on a patch of grass.
struct PaneRig : TemporaryFolder, TestRig {
  explicit PaneRig(Platform platform = {}, Size display = screen) : TestRig{in_folder(platform), display} {
    load_content(game);
    build_screens(ui);
    enter_rules(game);
    enter_interface(ui);
    frontend.emplace(ui);
    finish_entering_rules(game);

    for (const Point cell : Rect{1, 1, 8, 8}) game.map.set_tile(cell, game.tiles.at("grass01"));
    ada = add_member("Ada", {3, 3});
    bram = add_member("Bram", {4, 3});
    game.IsInGame = true;
    game.env.set_actor(*ada);
    host.run_until_idle();
  }

  ~PaneRig() {
    // The host belongs to a base and outlives game, ui and frontend, so tasks that may refer to
    // them are dropped first.
    host.queue.clear();
    // A test that provokes an error must raise faults_expected, or it fails here.
    EXPECT_EQ(host.log.faults(), faults_expected) << host.log.last_fault();
  }

  Platform in_folder(Platform platform) const {
    platform.data_folder = path();
    return platform;
  }

  EntityRef add_member(std::string name, Point cell) {
    EntityRef member = LoadCharacter(game, name, {.hp = {20, 20}, .stats = {{10, 10, 10, 10, 10}}}, {});
    member->character->record.emplace();
    place(game, member, cell);
    game.main_party.insert_member(member);
    return member;
  }

  void choose(std::string_view text) {
    tap_text(text);
    host.run_until_idle();
  }

  void tap_on(Point point) {
    tap(point);
    host.run_until_idle();
  }

  Game game{host};
  Ui ui{game};
  // Optional because it can be built only after enter_interface() has run in the constructor's
  // body.
  std::optional<Interface> frontend;
  EntityRef ada;
  EntityRef bram;
  int faults_expected = 0;
};

}  // namespace tarnwick
