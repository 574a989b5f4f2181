/*
 * Keeps the list of creatures that act on their own, writes the indented AI log and supplies the
 * task that takes down the working prompt.
 */
#include "game/ai/ai.h"

#include "game/action/action.h"
#include "game/character/health.h"
#include "host/host.h"
#include "host/panels/text_panes.h"
#include "util/lists.h"

namespace tarnwick {

bool AI::logging() const { return !silent && game_.log.enabled(); }

void AI::write(int extra_indent, std::string_view message) const {
  // Pads an empty string with tabs: an indent of 2 and no extra give 3.
  if (!silent) game_.log.line("{:\t<{}}AI: {}", "", extra_indent + tab_count_ + 1, message);
}

void AI::insert_active(Entity& creature) {
  if (creature.ai && is_conscious(creature) && !has_item(active_, creature.ref())) active_.push_back(creature.ref());
}

void AI::remove_active(const Entity& creature) {
  std::erase_if(active_, [&](const EntityRef& each) { return each.get() == &creature; });
}

ActionRef AI::hide_prompt() const {
  return make_task(game_, {.name = "hide AI prompt", .ident = "hide_AI_prompt", .lock_input = true}, [this] {
    // A prompt that has since replaced the AI's own stays up.
    if (TextPanes& panes = game_.host.text_panes; panes.prompt() == ai_working_prompt) panes.hide_prompt();
    return done;
  });
}

}  // namespace tarnwick
