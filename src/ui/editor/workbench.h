#pragma once

#include <optional>

#include "game/base/cursor.h"
#include "host/map/map.h"
#include "ui/editor/selection.h"
#include "ui/editor/undo.h"

namespace tarnwick {

/// What the brushes paint with and work on.
struct Workbench {
  explicit Workbench(Game& edited) : game{edited}, area{edited, CursorColor::Green, Layer::Cursor} {
    area.shape.clear();
  }

  Game& game;
  UndoHistory history;
  EntitySelection selection;
  /// The area selection. It stays at (0, 0), so its shape lists cells of the map.
  Cursor area;

  std::optional<Tile> current_tile;
  std::optional<WallSet> current_wall;
  EntityRef current_entity;

  bool shift_held = false;
};

}  // namespace tarnwick
