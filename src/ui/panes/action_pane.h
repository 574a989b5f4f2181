#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/panes/touch_ui.h"

namespace tarnwick {

class ActionRegistry;

/// The quick-action bar: the current actor's everyday deeds, between the spellbook and the inventory.
class ActionPane : public TouchPane {
 public:
  explicit ActionPane(Ui& ui);

  /// Shows the buttons that are of use now, and no others.
  void update();

  void set_character(Entity&) override { update(); }
  void draw(Drawing& drawing) override;
  bool click(Point point) override;
  /// The bar spans the screen.
  void screen_resized(Size before) override;

 private:
  using Check = std::function<bool()>;

  struct Entry {
    std::shared_ptr<Button> button;
    Check offered;
  };

  void add_button(const char* caption, const char* image, Check offered, Button::Callback action);
  void add_pane_button(const char* caption, const char* image, Direction swipe, const char* help);
  void add_deed_button(const char* caption, const char* image, const ActionRegistry& deeds, const char* key,
                       Check wanted = {});
  bool offers(const ActionRegistry& deeds, const char* key) const;
  void run_deed(const ActionRef& deed);
  void gather();
  void layout();

  std::vector<Entry> entries_;
};

}  // namespace tarnwick
