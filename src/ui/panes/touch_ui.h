#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/base/frontend.h"
#include "ui/widgets/button.h"

namespace tarnwick {

/// One of the four panes that slide in from an edge. It sets its own size, and TouchUI places it.
class TouchPane : public Control {
 public:
  using Control::Control;

  /// Called with the current actor before the pane slides in, and while it is open whenever the actor changes.
  virtual void set_character(Entity&) {}
  /// Puts the pane where it is shown, or where it waits, on the screen's new edges.
  void screen_resized(Size before) override;
};

/// The sliding panes and the three buttons in the screen's corners.
class TouchUI {
 public:
  static constexpr Size pane_size{300, 460};
  /// The corner buttons are square.
  static constexpr int hud_side = 44;

  explicit TouchUI(Ui& ui);
  ~TouchUI();
  TouchUI(const TouchUI&) = delete;
  TouchUI& operator=(const TouchUI&) = delete;

  /// Binds the pane to a panel and parks it.
  void install(Pane edge, std::shared_ptr<TouchPane> pane);
  TouchPane& pane(Pane edge) const;
  /// Puts an installed pane where it belongs on the screen as it is now; while a pane slides, once it has arrived.
  void place(const TouchPane& pane);
  /// A pane becomes current when it has slid in, and stays so until it has slid out.
  std::optional<Pane> current() const { return current_; }
  bool busy() const { return busy_; }

  /// Closes the open pane, then brings in the options.
  void show_options();
  /// Does not bring the bar back.
  void hide(bool animated = true, std::function<void()> then = {});

  /// Starts the slide, without queueing anything.
  void Swipe(Direction direction, bool unlocked = false);
  /// Puts an unlocked swipe at the head of the queue.
  void queue_swipe(Direction direction);
  /// The same, refused under the input lock unless `unlocked`. Inside an action it pauses until the slide is over.
  void swipe(Direction direction, bool unlocked = false);
  void ShowMeek() { swipe(Direction::Up, true); }
  /// Whether it put the bar away.
  bool HideMeek();

  void show_hud() { set_hud_visible(true); }
  void hide_hud() { set_hud_visible(false); }
  /// Whether the game's corner buttons are up, rather than none or only the help button.
  bool hud_shown() const;
  void set_hud_opacity(double opacity);
  void show_help_button();
  const Button& help_button() const;
  /// A hint beside the help button, which goes when that is pressed.
  std::weak_ptr<Control> tooltip;
  bool help_was_tried() const;
  /// Where the corner buttons are, and where the bar stands when it is in, whether it is in now or not, on the screen
  /// as it is now.
  std::vector<Rect> hud_areas() const;

 private:
  class HudButton;

  Point shown_point(Pane edge) const;
  Point parked_point(Pane edge) const;
  void slide(Pane edge, Point to, std::function<void()> done);
  void slide_in(Pane edge, std::function<void()> done = {});
  void send_back(Pane edge);
  void bounce(Pane edge, Point via);
  Point bounce_point(Pane edge, Direction direction) const;
  void set_hud_visible(bool visible);
  void toggle_help();
  void set_help(bool enabled);

  Ui& ui_;
  std::array<std::shared_ptr<TouchPane>, 4> panes_;
  std::optional<Pane> current_;
  bool busy_ = false;
  /// The screen changed during a slide, which still heads for a point of the old screen.
  bool place_after_slide_ = false;
  std::shared_ptr<HudButton> save_button_;
  std::shared_ptr<HudButton> settings_button_;
  std::shared_ptr<HudButton> help_button_;
};

}  // namespace tarnwick
