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

  /// Whose deeds the item menu offers; the current actor's when null.
  EntityRef actor;
  std::optional<Point> selected;
  /// The item menu shuts out the rest of the screen while it is open.
  bool show_menu_modal = false;

  /// Clears the selection.
  void set_character(EntityRef character);
  /// Nothing for an item that the character does not wear.
  std::optional<Point> location_of(const Entity& item) const;

  void draw(Drawing& drawing) override;
  bool click(Point point) override;

 private:
  EntityRef worn(Slot slot) const;
  /// Whether the right hand's weapon shows in the empty left hand too.
  bool holds_with_both_hands() const;
  EntityRef item_at_location(Point location) const;
  void prepare_menu(Entity& item);

  EntityRef character_;
};

}  // namespace tarnwick
