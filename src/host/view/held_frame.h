#pragma once

#include "host/view/image.h"
#include "host/view/spot.h"
#include "util/geometry.h"

namespace tarnwick {

class Bands;

/// Where a picture of the map lies on the screen, and how large: the pixel of the map's own origin, and the camera's
/// pixel step.
struct Framing {
  Point origin;
  int step = 0;
};

/// A frame of the map, kept to be shown scaled while the zoom changes, since drawing the map afresh at every step of a
/// pinch takes longer than a refresh of the display.
class HeldFrame {
 public:
  /// Keeps the whole of `frame`, which was drawn so.
  void hold(const Image& frame, Framing framing, Bands* bands);
  /// Its own image, of at least that size, for the map to be drawn on where it lies so: only what is drawn on it from
  /// then on is held. An image large enough is kept, since the size wanted changes with most steps of a zoom.
  Image& hold_in_place(Size size, Framing framing);
  void forget() { image_ = {}; }

  /// The pixels of a screen that it shows when the map lies so on the screen: those whose centres fall on it. Empty
  /// when nothing is held.
  Rect shown_in(Size screen, Framing framing) const;
  /// The held pixels that draw() reads for those of a screen on which the map lies so.
  Rect read_for(Rect pixels, Framing framing) const;
  /// Draws those pixels of `frame` that lie within `area`, as the map would lie on it so, each the nearest held one.
  void draw(Image& frame, Framing framing, Bands* bands, Rect area) const;
  void draw(Image& frame, Framing framing, Bands* bands) const { draw(frame, framing, bands, frame.bounds()); }

 private:
  /// How many held pixels span one of the screen's.
  double ratio(Framing framing) const { return static_cast<double>(framing_.step) / framing.step; }
  /// The point of the held frame that lies under a point of the screen, and the other way round.
  Spot source_of(Spot pixel, Framing framing) const;
  Spot target_of(Spot held, Framing framing) const;

  Image image_;
  Framing framing_;
};

}  // namespace tarnwick
