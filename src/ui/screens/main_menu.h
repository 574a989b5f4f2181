#pragma once

#include <memory>

#include "ui/screens/front_screen.h"
#include "ui/widgets/button.h"

namespace tarnwick {

class MainMenu : public FrontScreen {
 public:
  explicit MainMenu(Ui& ui);

  /// Offers what the saves on disk allow, and tells what is wrong with them.
  void update_buttons();
  void draw(Drawing& drawing) override;
  /// The menu is as wide as the logo, or as the screen where that is narrower.
  void screen_resized(Size before) override;

 private:
  void ask_for_new_world();
  void new_world();
  void new_game();
  void load_game();
  void open_home_page();
  /// Lets the screen change before a long task begins.
  void after_a_breath(std::function<void()> task);

  SpriteId background_;
  std::shared_ptr<Button> load_game_button_;
  std::shared_ptr<Button> new_game_button_;
};

}  // namespace tarnwick
