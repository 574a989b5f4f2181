#pragma once

#include <optional>

#include "game/base/fwd.h"
#include "game/base/vocabulary.h"
#include "ui/widgets/item_grid.h"

namespace tarnwick {

/// What a character wears. A tap on an item opens the item menu.
class Equip : public CellGrid {
 public:
  explicit Equip(Ui& ui);

  std::optional<Slot> selected;
  bool show_menu_modal = false;

  /// Clears the selection.
  void set_character(EntityRef character);

  void draw(Drawing& drawing) override;
  bool click(Point point) override;

 private:
  EntityRef character_;
};

}  // namespace tarnwick
