#include "ui/editor/brushes/brush.h"
#include "util/error.h"

namespace tarnwick {
namespace {

/// Music is meant to belong to areas of the map one day. Until then nothing chooses this brush, and using it is a
/// mistake that changes nothing.
class MusicBrush : public Brush {
 public:
  explicit MusicBrush(Workbench& bench) : Brush{bench, ""} {}

  void apply(Point, MouseButton) override { fail("The music brush paints nothing yet."); }
};

}  // namespace

void add_music_brush(Brushes& brushes, Workbench& bench) {
  brushes[BrushKind::Music] = std::make_unique<MusicBrush>(bench);
}

}  // namespace tarnwick
