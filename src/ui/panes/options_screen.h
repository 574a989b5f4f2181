#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/base/mods.h"
#include "ui/panes/touch_ui.h"
#include "ui/widgets/options_control.h"

namespace tarnwick {

/// The top pane: the player's settings, a forced save and the reload. Closing it writes the options file.
class OptionsScreen : public TouchPane {
 public:
  explicit OptionsScreen(Ui& ui);

  /// Reads the options file and applies it. What cannot be read is logged and stays as it is.
  void load();
  /// The selected tag of each setting.
  Counts archive() const;
  void unarchive(const Counts& tags);

  void set_character(Entity&) override { refresh_controls(); }
  void show(Stacking stacking = Stacking::Ordinary) override;
  void hide() override;
  void draw(Drawing& drawing) override;

 private:
  /// A setting that is restored makes no sound.
  enum class Cause { Chosen, Restored };
  using Setter = void (OptionsScreen::*)(int tag, Cause);

  struct Setting {
    std::shared_ptr<OptionsControl> row;
    Setter apply;
  };

  void add_settings();
  std::shared_ptr<OptionsControl> make_setting(const std::string& key, const OptionRow& row, int tag, Setter apply);
  void add_setting(const std::string& key, const OptionRow& row, int tag, Setter apply);
  void add_controls();
  void append(const ControlRef& child, int gap);

  void set_ambient(int tag, Cause);
  void set_music(int tag, Cause);
  void set_sound(int tag, Cause cause);
  void set_map(int tag, Cause);
  void set_hud(int tag, Cause);
  void set_ui(int tag, Cause);
  void set_swipe(int tag, Cause);
  void set_haptic(int tag, Cause cause);
  void set_drag(int tag, Cause);
  void set_move(int tag, Cause);

  void force_save();
  void reload();
  void return_to_game();
  void explain(std::string_view help);
  void refresh_controls();
  void refresh_autosave_time();
  std::string file_path() const;

  std::map<std::string, Setting, std::less<>> settings_;
  std::shared_ptr<Button> save_;
  std::shared_ptr<Button> reload_;
};

std::string save_age_text(int seconds);

}  // namespace tarnwick
