/*
 * Declares the common shape of the help tables and their four accessors, in the order that
 * HelpInfo searches them.
 */
#pragma once

#include <string_view>
#include <vector>

namespace tarnwick {

struct HelpTopic {
  std::string_view key;
  std::vector<std::string_view> lines;
};

using HelpTopics = std::vector<HelpTopic>;

const HelpTopics& combat_topics();
const HelpTopics& command_topics();
const HelpTopics& item_topics();
const HelpTopics& magic_topics();

}  // namespace tarnwick
