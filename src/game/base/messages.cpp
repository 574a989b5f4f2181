/*
 * Picks a random line of story text for a start or a death. Each kind has its own fixed array, and
 * random_message chooses the array and draws one entry with the caller's Random. The views refer
 * to string literals, so a result stays valid for as long as the program runs.
 */
#include "game/base/messages.h"

#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr std::string_view start[] = {
    "The forest closed over the old road years ago. Somewhere ahead a village still keeps its shutters barred.",
    "Smoke rises beyond the trees, from more chimneys than the village has living hands to tend."};

// The length follows from the entries, so a message can be added without touching a count. Each
// entry needs its comma: without one, two neighbours join into a single message and 16 entries
// become 15.
constexpr std::string_view death[] = {
    "The moss is softer than you expected. You decide to stay a while.",
    "You think of the kettle you left on the hob, and hope that somebody takes it off.",
    "High above, a crow settles on a branch and waits, politely.",
    "It had seemed such a sound plan a moment ago.",
    "The cold starts in your fingers. By the time it reaches your heart you hardly mind.",
    "You will be a warning to others, if anyone ever comes this way to be warned.",
    "Your last thought is that they are going to go through your pockets.",
    "The trees lean in to look. They have seen it done better.",
    "Somewhere far below, the necromancer makes room for one more.",
    "You try to remember the way home, and get as far as the garden gate.",
    "The light draws back to a point, like a lantern carried away across a field.",
    "By spring there will be mushrooms here. Someone will be glad of them.",
    "You had been saving that potion for an emergency.",
    "The noise of the fight goes on for a little without you. Then it is just wind.",
    "Nobody will sing of this. On reflection, that is a mercy.",
    "You close your eyes only for a moment, to gather your strength."};

constexpr std::string_view member_death[] = {"One of you falls, and does not get up.",
                                             "There is no time to grieve. There will be, later.",
                                             "A voice you had grown used to is gone from the road.",
                                             "The party closes its ranks around a gap.",
                                             "You will have to be the one to tell their family.",
                                             "The forest has taken its toll. It gives no receipt."};

}  // namespace

std::string_view random_message(Random& random, MessageKind kind) {
  if (kind == MessageKind::Start) return random_item(random, start);
  // Any kind other than Start and Death ends up with member_death, so a new kind needs a branch of
  // its own before this line.
  return kind == MessageKind::Death ? random_item(random, death) : random_item(random, member_death);
}

}  // namespace tarnwick
