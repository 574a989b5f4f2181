/*
 * Finds a help topic's marked-up lines by key, and turns such lines into paragraphs for display.
 */
#include "game/base/help_text.h"

#include "game/base/help/topics.h"
#include "util/lists.h"
#include "util/text.h"

namespace tarnwick {

HelpLines HelpInfo(std::string_view topic) {
  // The braced list calls all four functions before the loop starts, so the first lookup builds
  // every table.
  for (const HelpTopics* topics : {&combat_topics(), &command_topics(), &item_topics(), &magic_topics()}) {
    const HelpTopic* found = first(*topics, [&](const HelpTopic& each) { return each.key == topic; });
    if (found) return {found->lines.begin(), found->lines.end()};
  }
  fail("no help topic " + std::string{topic});
}

std::optional<std::string> shown_text(const HelpText& help) {
  if (const auto* text = std::get_if<std::string>(&help)) return *text;
  const auto* lines = std::get_if<HelpLines>(&help);
  if (!lines) return std::nullopt;

  std::string paragraphs;
  for (const std::string& line : *lines) paragraphs += line + "\n\n";
  std::erase_if(paragraphs, [](char c) { return c == '$' || c == '@'; });
  // With "$" already gone, "$partial_action" ends up as "partial action".
  return replaced(paragraphs, "_", " ");
}

}  // namespace tarnwick
