#pragma once

#include <functional>

#include "game/base/fwd.h"

namespace tarnwick {

/// The interface's plug-in folders, which load at their places among the rules' own.
struct InterfacePlugins {
  std::function<void()> panes_and_input;
  std::function<void()> editor;
};

/// Registers every action, spell and prototype, in an order in which each finds what it names.
void load_content(Game& game, const InterfacePlugins& interface = {});

/// The rules' share of entering the game, in two halves around the interface's: seeds the dice...
void enter_rules(Game& game);
/// ...and loads the tiles and sounds, and starts the treasure record.
void finish_entering_rules(Game& game);

}  // namespace tarnwick
