#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/base/fwd.h"
#include "host/view/color.h"
#include "host/view/sprite_id.h"
#include "ui/widgets/control.h"

namespace tarnwick {

/// The dark ground on which pictures and numbers stand.
inline constexpr Color well_color = rgb(0x1d1611);

/// Cells for pictures, counted from 1. It swallows every press.
class CellGrid : public Control {
 public:
  static constexpr int item_size = 36;
  static constexpr int border = 2;

  CellGrid(Ui& ui, Size cells);

  Size size() const { return size_; }
  /// Also fits the frame to the cells.
  void set_grid_size(Size cells);
  /// May answer a cell outside the grid.
  Point location_for_point(Point point) const;
  /// The cell's top left corner.
  Point screen_for_location(Point location) const;
  Point middle_on_screen(Point location) const;
  Rect locations() const { return {1, 1, size_.w, size_.h}; }

  void draw(Drawing& drawing) override;
  bool click(Point) override { return true; }

 protected:
  /// In the parent's coordinates, for drawing.
  Rect cell_rect(Point location) const;

 private:
  Size size_;
};

/// Draws an item in a cell, with its count or the bonus in its name.
void draw_item(Drawing& drawing, const Entity& item, Rect cell);

/// What a container or a character holds. A tap on an item opens the item menu.
class Container : public CellGrid {
 public:
  explicit Container(Ui& ui, Size cells = {1, 1}) : CellGrid{ui, cells} {}

  /// Whose deeds the item menu offers; the current actor's when null.
  EntityRef actor;
  std::optional<Point> selected;
  /// Fills the item menu in place of prepare_menu.
  std::function<void(Entity& item)> preparefunc;
  /// Only to be looked at.
  bool locked = false;
  /// The item menu shuts out the rest of the screen while it is open.
  bool show_menu_modal = false;

  /// Takes its size from the entity, and from now on shows whatever that holds.
  void set_entity(EntityRef container);
  const EntityRef& entity() const { return entity_; }
  EntityRef item_at_location(Point location) const;

  void draw(Drawing& drawing) override;
  bool click(Point point) override;

 private:
  void place_strays();

  EntityRef entity_;
  std::vector<std::weak_ptr<Entity>> reported_full_;
};

/// Fills the item menu with the item's name and description.
void describe_in_item_menu(Ui& ui, Entity& item);
/// The same, followed by what `actor`, or else the current actor, can do with it.
void prepare_menu(Ui& ui, Entity& item, EntityRef actor);
/// Shows the item menu, once it is filled, at a point of the screen.
void open_item_menu(Ui& ui, Entity& item, Point origin, bool modal);

/// Pictures with counts, grey at 0.
class Collection : public CellGrid {
 public:
  struct Entry {
    SpriteId picture;
    int count = 0;
    Color text_color = palette::text;
  };

  using CellGrid::CellGrid;

  std::vector<Entry> items;

  void draw(Drawing& drawing) override;
};

/// The party's key ring: each kind of key once, with the number still unused.
class Catalog : public CellGrid {
 public:
  explicit Catalog(Ui& ui) : CellGrid{ui, {3, 3}} {}

  void draw(Drawing& drawing) override;
};

}  // namespace tarnwick
