#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "util/geometry.h"

namespace tarnwick {

class Host;
class Panels;

/// The texts that rules put before the player without any widget. All take `@` highlights and line breaks.
class TextPanes {
 public:
  using Callback = std::function<void()>;
  using Areas = std::function<std::vector<Rect>()>;

  TextPanes(Host& host, Panels& panels);
  ~TextPanes();

  /// The line at the top of the screen. A new text replaces the old; a tap hides it and runs `on_tap`. An empty text
  /// hides it.
  void show_prompt(std::string text, Callback on_tap = {});
  void hide_prompt();
  /// Where neither the prompt line nor the story line may lie, asked each time one is placed.
  void keep_clear_of(Areas areas);

  /// A line of narration low on the screen. A tap hides it as it does the prompt, and it also goes by itself once it
  /// has had time to be read. Menus and panes lie over it.
  void show_story(std::string text, Callback on_tap = {});
  void hide_story();

  /// Dims the whole screen behind a text that is spoken letter by letter. A tap completes the text; the next one runs
  /// the tap hook or, without one, hides the pane.
  void show_text(std::string text);
  void hide_text();
  /// The hook stays until it is replaced. It may replace itself.
  void set_tap_hook(Callback hook);

  /// An open book. Taps turn its pages and then close it.
  void show_book(std::string text);
  void hide_book();

  /// Each is empty while its pane is hidden.
  const std::string& prompt() const;
  const std::string& story() const;
  const std::string& text() const;
  const std::string& book() const;
  /// Where the line lies on the screen while it is shown.
  Rect prompt_frame() const;
  Rect story_frame() const;

  /// Acts as a tap on the prompt line.
  void tap_prompt();
  /// Acts as a tap on the book or the full-screen text. False when neither is shown.
  bool tap_page();

 private:
  struct Panes;
  std::unique_ptr<Panes> panes_;
};

}  // namespace tarnwick
