/*
 * Finds and drops acquaintances by the creature's identity; a link whose creature is gone locks to
 * null and matches nobody.
 */
#include "game/ai/ai_actor.h"

#include "util/lists.h"

namespace tarnwick {

const Acquaintance* AiActor::entry_for(const Entity& other) const {
  return first(awareness, [&](const Acquaintance& known) { return known.creature.lock().get() == &other; });
}

void AiActor::forget(const Entity& other) {
  std::erase_if(awareness, [&](const Acquaintance& known) { return known.creature.lock().get() == &other; });
}

}  // namespace tarnwick
