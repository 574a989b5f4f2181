#pragma once

#include <memory>
#include <string>

#include "ui/panes/touch_ui.h"

namespace tarnwick {

class InventoryPanel;
class PartyRow;
class StatusPage;

/// The right pane: one member's character sheet, pack and equipment.
class CharState : public TouchPane {
 public:
  explicit CharState(Ui& ui);

  void set_character(Entity& character) override;
  /// Reads the shown character anew, if there is one.
  void update();
  InventoryPanel& inventory() const { return *inventory_; }

  void hide() override;
  void draw(Drawing& drawing) override;
  bool click(Point point) override;

 private:
  void show_page(int tab);
  void click_member(Entity& member, Point screen);

  EntityRef character_;
  std::shared_ptr<StatusPage> status_;
  std::shared_ptr<StatusPage> status2_;
  std::shared_ptr<PartyRow> party_;
  std::shared_ptr<InventoryPanel> inventory_;
  /// Why the last tap on the party row did nothing. The pane says it over the row, since it may hide the hero.
  std::string turned_down_;
};

}  // namespace tarnwick
