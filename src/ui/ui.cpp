#include "ui/ui.h"

#include "game/base/game.h"
#include "ui/widgets/message_pane.h"

namespace tarnwick {

Ui::Ui(Game& shown) : game{shown}, host{shown.host} { message_pane = std::make_shared<MessagePane>(*this); }

}  // namespace tarnwick
