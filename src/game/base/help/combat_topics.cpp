#include "game/base/help/topics.h"

namespace tarnwick {

const HelpTopics& combat_topics() {
  static const HelpTopics topics{};
  return topics;
}

}  // namespace tarnwick
