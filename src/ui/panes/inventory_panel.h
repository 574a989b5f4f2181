#pragma once

#include <memory>
#include <optional>

#include "game/base/fwd.h"
#include "ui/widgets/control.h"

namespace tarnwick {

class Container;
class Equip;

/// A character's pack beside what it wears. While an action awaits a screen target, a tap anywhere on it answers.
class InventoryPanel : public Control {
 public:
  InventoryPanel(Ui& ui, Point origin, int width);

  /// Also the one who acts in the item menus.
  void set_character(Entity& character);
  /// Clears the selection of both grids.
  void refresh();
  /// The middle of the cell that shows the item, if one does.
  std::optional<Point> screen_point_of(const Entity& item) const;

  bool click(Point point) override;

 private:
  std::shared_ptr<Container> container_;
  std::shared_ptr<Equip> equip_;
};

}  // namespace tarnwick
