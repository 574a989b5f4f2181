#pragma once

#include <memory>

#include "game/base/fwd.h"
#include "ui/widgets/control.h"

namespace tarnwick {

class InventoryPanel;

/// Where a merchant and a member of the party would trade, each pack beside its wearer. Nobody in the forest trades
/// yet, so nothing shows it.
class BarterScreen : public Control {
 public:
  explicit BarterScreen(Ui& ui);

  /// The member's side of the trade.
  void set_character(Entity& character);

  void draw(Drawing& drawing) override;

 private:
  std::shared_ptr<InventoryPanel> inventory_;
};

}  // namespace tarnwick
