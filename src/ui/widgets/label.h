#pragma once

#include <optional>
#include <string>

#include "host/panels/drawing.h"
#include "ui/widgets/control.h"

namespace tarnwick {

/// A text, a picture or both in a box. It swallows every press. Call redraw() after changing a field.
class Label : public Control {
 public:
  explicit Label(Ui& ui, std::string text = {}, Rect frame = {});

  std::string text;
  SpriteId sprite;
  /// With both a text and a picture, Left puts them side by side and the others put the picture above.
  Align align = Align::Center;
  bool borderless = false;
  /// No box, and an underline.
  bool is_link = false;
  /// Absent, a box has the colour of labels.
  std::optional<Color> back_color;
  Color bord_color = palette::white;
  Color text_color = palette::text;
  int vertical_offset = 0;
  bool outline_sprite = false;
  int min_border = 5;
  /// A number at the right edge, such as the chance of a menu entry.
  std::optional<int> mod;
  Color mod_color = palette::text;

  void size_to_fit() override;
  void draw(Drawing& drawing) override;
  bool click(Point) override { return true; }

 private:
  /// Both answer the room that is left for the text.
  Rect draw_sprite(Drawing& drawing, Rect room) const;
  Rect draw_mod(Drawing& drawing, Rect room) const;
  void draw_text(Drawing& drawing, Rect room) const;
};

}  // namespace tarnwick
