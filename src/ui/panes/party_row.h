#pragma once

#include <functional>

#include "game/base/fwd.h"
#include "ui/widgets/control.h"

namespace tarnwick {

/// A button for each member of the main party, in the order of their names.
class PartyRow : public Box {
 public:
  /// Given the middle of the member's button on the screen.
  using Callback = std::function<void(Entity& member, Point screen)>;

  PartyRow(Ui& ui, Rect frame, Callback on_tap);

  /// Outlines `shown`. In a fight all but the current actor are grey.
  void rebuild(const Entity& shown);

  void draw(Drawing& drawing) override;

 private:
  Callback on_tap_;
};

}  // namespace tarnwick
