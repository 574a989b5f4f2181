#include "game/base/help/topics.h"

namespace tarnwick {

const HelpTopics& item_topics() {
  static const HelpTopics topics{};
  return topics;
}

}  // namespace tarnwick
