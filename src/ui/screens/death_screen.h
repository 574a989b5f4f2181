#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/base/fwd.h"
#include "ui/widgets/button.h"

namespace tarnwick {

/// The end of the party: its tally, and the choice between the last save and playing on as its killers.
class DeathScreen : public Control {
 public:
  explicit DeathScreen(Ui& ui);

  /// To be called while the last member still belongs to the party. There may be no killer.
  void set(const Entity* killer);

  void draw(Drawing& drawing) override;
  bool click(Point point) override;

 private:
  Rect sheet() const;
  void reload();
  void reincarnate();
  void leave();

  std::string killer_line_;
  std::vector<std::string> statistics_;
  std::shared_ptr<Button> reincarnate_;
};

}  // namespace tarnwick
