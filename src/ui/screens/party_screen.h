#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/persistence/char_pool.h"
#include "game/persistence/new_party.h"
#include "ui/screens/front_screen.h"
#include "ui/widgets/button.h"

namespace tarnwick {

/// Where the party is chosen from the pool, and the pool is edited.
class PartyScreen : public FrontScreen {
 public:
  explicit PartyScreen(Ui& ui);

  /// `on_cancel` runs once the player has left the screen without entering the world.
  void open(std::function<void()> on_cancel);

  void show(Stacking stacking = Stacking::Ordinary) override;
  void hide() override;
  void draw(Drawing& drawing) override;
  /// The hint stays beside the help button, once that has moved to its new corner.
  void screen_resized(Size before) override;

 private:
  enum class Tab { Pool, Epic };

  // A tag names a slot of the pool, counted from 0, or after those an epic character.
  const EntityRef& character(int tag) const;
  void load_parties(bool load_default);
  void toggle_char(int tag);
  int num_selected() const;
  void new_char(int tag, std::optional<std::string> race);
  void edit_mode(bool on);
  void ask_to_reset();
  void leave();
  void finish_action();

  /// Rebuilds every child.
  void select_party();
  void add_chosen_row();
  void add_tabs();
  void add_box(int tag, Rect place);
  void add_buttons();
  /// A button that shows `help` in help mode, instead of acting.
  std::shared_ptr<Button> add_explained(std::string text, Rect place, std::string help, Button::Callback action);
  void draw_categories(Drawing& drawing) const;

  CharPool chars_;
  std::array<EntityRef, 3> epic_chars_;
  /// Tags, the leader's first.
  std::vector<int> selected_;
  Tab tab_ = Tab::Pool;
  bool edit_mode_on_ = false;
  bool draw_categories_ = true;
  int bonus_ = default_starting_bonus;
  std::function<void()> on_cancel_;
  void place_hint();

  std::shared_ptr<Label> hint_;
};

}  // namespace tarnwick
