#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/action/offers.h"
#include "ui/widgets/button.h"

namespace tarnwick {

class Container;

/// A column of buttons, labels, texts and grids. Empty it, insert entries, then show it.
class Menu : public Control {
 public:
  explicit Menu(Ui& ui);

  int item_height;
  /// Puts a close box beside the first entry.
  bool show_close = false;
  /// Entries never get help mode's suffix.
  bool no_info = false;
  bool right_to_left = false;
  /// Hidden together with this one.
  std::shared_ptr<Menu> submenu;
  /// Where the next show() places a bound menu.
  Point origin;

  /// What the menu is about. It is outlined while the menu is shown.
  const EntityRef& entity() const { return entity_; }
  void set_entity(EntityRef entity);

  // An empty text adds nothing, and the answer is then null.
  std::shared_ptr<Button> insert_button(std::string text, Button::Callback action, SpriteId icon = {});
  /// Looks like a label, and can be pressed in help mode only.
  std::shared_ptr<Button> insert_help_only(std::string text, Button::Callback action);
  std::shared_ptr<Label> insert_label(std::string text, SpriteId icon = {});
  /// Greyed, yet plainly readable. A tap on it runs `why`, which tells the player what stands in the way.
  std::shared_ptr<Label> insert_dud(std::string text, SpriteId icon = {}, Button::Callback why = {});
  /// Pressing it queues the action or, in help mode, explains it.
  std::shared_ptr<Button> insert_action(std::string name, ActionRef action);
  void insert_offer(const Offer& offer);
  void insert_text(std::string_view text);
  /// Nothing when the menu already shows a container.
  bool insert_container(Entity& container, bool locked = false);
  void insert_catalog();

  /// The small picture of a duration, if it has one.
  SpriteId icon_for(Duration duration) const;

  void arrange();
  void show(Stacking stacking = Stacking::Ordinary) override;
  void hide() override;
  /// Adds or removes help mode's suffix on the buttons that are shown.
  void refresh_buttons();

  bool click(Point point) override;

 private:
  struct Caption {
    std::weak_ptr<Label> entry;
    std::string text;
    /// Answers only in help mode, whatever has been done with it since.
    bool help_only = false;
  };

  void insert_entry(const std::shared_ptr<Label>& entry, SpriteId icon);
  void dress(Label& entry, const std::string& text) const;

  EntityRef entity_;
  std::shared_ptr<Container> container_;
  std::vector<Caption> captions_;
};

}  // namespace tarnwick
