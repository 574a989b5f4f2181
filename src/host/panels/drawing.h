#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/panels/text_layout.h"
#include "host/view/canvas.h"
#include "util/geometry.h"

namespace tarnwick {

class MapEntity;

enum class Align { Left, Center, Right };

struct Lettering {
  Color color = palette::text;
  /// Where the text's block stands. The lines of a block share their left edge.
  Align align = Align::Left;
  Color highlight = palette::highlight;
  /// Times the ordinary size.
  double size = 1;
  /// A line round the letters, which keeps them legible over a picture.
  std::optional<Color> halo;
  /// Extra units between lines.
  int leading = 1;
  /// Draws only so many characters, though the whole text is laid out and recorded.
  std::optional<int> shown;
};

/// A text that the player can see, without its highlight marks.
struct VisibleText {
  std::string text;
  /// On the screen.
  Rect rect;
};

/// What panels draw with during one frame. Everything is in interface units, from the present offset.
class Drawing {
 public:
  /// Moves the origin for as long as it lives.
  class Offset {
   public:
    Offset(Drawing& drawing, Point by) : drawing_{drawing}, by_{by} { drawing_.move(by_); }
    ~Offset() { drawing_.move(by_ * -1); }
    Offset(const Offset&) = delete;
    Offset& operator=(const Offset&) = delete;

   private:
    Drawing& drawing_;
    Point by_;
  };

  /// Keep the contents of a leather pane so far inside it.
  static constexpr int leather_margin = 10;

  /// Texts that are drawn on `screen` are added to `record`, and taken out again when they are painted over.
  Drawing(const Canvas& canvas, Rect screen, std::vector<VisibleText>& record)
      : canvas_{canvas}, screen_{screen}, record_{record} {}

  void fill(Rect rect, Color color);
  void outline(Rect rect, Color color) const;

  /// A shaded box with a fine edge: buttons, labels, cells.
  void plate(Rect rect, Color face, Color edge = palette::white);
  /// Stitched leather that casts a shadow: the ground of a pane.
  void leather(Rect rect, Color hide = palette::back);
  /// A sheet to write on in palette::ink.
  void parchment(Rect rect);

  /// Takes highlight marks and line breaks, and is centred in the height of `box`. Answers the room that it took.
  Rect text(std::string_view text, Rect box, const Lettering& lettering = {});
  /// `at` is on the text's top edge: its left end, middle or right end, by the alignment.
  Rect text_at(std::string_view text, Point at, const Lettering& lettering = {});

  Size sprite_size(SpriteId sprite) const;
  /// Centred in `box`, and made smaller if that is needed for it to fit.
  void sprite(SpriteId sprite, Rect box, const SpriteStyle& style = {}) const;
  /// The same with the picture that the entity shows now.
  void entity(const MapEntity& entity, Rect box, const SpriteStyle& style = {}) const;

  /// For other shapes and pictures. It is at the present offset.
  const Canvas& canvas() const { return canvas_; }

 private:
  void move(Point by);
  void draw_lines(std::string_view text, Point top_left, const Lettering& lettering) const;
  void stitch(Rect seam, Color thread) const;
  void speckle(Rect area, Color light, Color dark) const;
  void forget_texts_under(Rect rect, Color cover);

  Canvas canvas_;
  Rect screen_;
  Point origin_;
  std::vector<VisibleText>& record_;
};

}  // namespace tarnwick
