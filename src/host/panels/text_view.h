#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/view/color.h"
#include "util/geometry.h"

namespace tarnwick {

class Drawing;
class Host;

/// A box of wrapped text. Its owner places it and draws it.
class TextView {
 public:
  /// Between the box's edge and its text.
  static constexpr Size padding{10, 7};
  static constexpr int leading = 2;

  explicit TextView(Host& host) : host_{host} {}

  Rect frame;
  Color back_color = palette::label;
  Color text_color = palette::text;
  bool border = true;

  /// Wraps at `columns` characters, or at a width that reads well; never wider than the screen. Stops any talking.
  void set_text(std::string_view text, std::optional<int> columns = std::nullopt);
  /// As it is wrapped.
  const std::string& text() const { return text_; }
  void size_to_fit();

  enum class Voice { Silent, Heard };
  /// Lets the text appear letter by letter.
  void start_talking(Voice voice = Voice::Heard);
  /// Shows all of it at once.
  void stop_talking();
  bool talking() const;

  void draw(Drawing& drawing) const;

 private:
  struct Speech;
  static void speak(Host& host, const std::weak_ptr<Speech>& speech);

  Host& host_;
  std::string text_;
  std::shared_ptr<Speech> speech_;
};

}  // namespace tarnwick
