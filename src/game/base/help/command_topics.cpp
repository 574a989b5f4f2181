#include "game/base/help/topics.h"

namespace tarnwick {

const HelpTopics& command_topics() {
  static const HelpTopics topics{};
  return topics;
}

}  // namespace tarnwick
