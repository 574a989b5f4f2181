/*
 * Takes the party up or down a flight of stairs and may show it a message on arrival. One template
 * serves both directions and is registered under two keys. Performing it saves if needed,
 * teleports, then leaves a timer to wake the AI and roll for a message. The messages live on the
 * stairs that were climbed, one list per direction, and a list is emptied through the prompt's
 * callback.
 */
#include "game/action/action_registry.h"
#include "game/action/commands/commands.h"
#include "game/ai/ai.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/triggers.h"
#include "game/character/party.h"
#include "game/persistence/save_game.h"
#include "host/host.h"
#include "host/panels/text_panes.h"
#include "util/dice.h"
#include "util/lists.h"
#include "util/value.h"

namespace tarnwick {
namespace {

constexpr double footfall_volume = 0.1;
constexpr int time_to_arrive = 1000;

std::vector<FloorMessage>& messages_of(Entity& stairs, Climb way) {
  return way == Climb::Down ? stairs.route->down_messages : stairs.route->up_messages;
}

/// The hardest to perceive of those that the party perceives.
std::optional<std::string> ChooseMessage(Game& game, const std::vector<FloorMessage>& messages) {
  const int perception = game.main_party.best_skill(Skill::Spot).value;
  const int total = perception + d20.roll(game.random);
  game.log.line("perc {}", perception);
  game.log.line("perceive check {}", total);
  const auto harder = [](const FloorMessage& a, const FloorMessage& b) { return a.dc > b.dc; };
  // Going from the highest dc down, the first one met is the hardest that the total reaches. With
  // a skill of 4 and a roll of 11 the total is 15, so of the dcs 18, 15 and 10 the message at 15
  // is returned.
  for (const FloorMessage& message : sorted(messages, harder)) {
    game.log.line("vs dc {}", message.dc);
    if (message.dc <= total) {
      game.log.line("Selected floor message! {}", Dump(Value::record({{"dc", message.dc}, {"text", message.text}})));
      return message.text;
    }
    game.log.line("Failed percieve check for floor message!");
  }
  return std::nullopt;
}

void show_floor_message(Game& game, const EntityRef& stairs, Climb way) {
  if (messages_of(*stairs, way).empty()) return;
  const auto text = ChooseMessage(game, messages_of(*stairs, way));
  if (!text) return;
  if (way == Climb::Down) game.log.line("CHOSE {}", *text);
  game.host.text_panes.show_prompt(*text, [stairs, way] {
    // This drops the whole list for the direction, not just the text shown. After a failed check
    // the list stays, so a later climb rolls again.
    messages_of(*stairs, way).clear();
    stairs->changed();
  });
}

ActionInfo info_for(Climb way) {
  const std::string ident = fmt::format("climb_{}", name_of(way));
  return {.name = fmt::format("climb {}", name_of(way)), .ident = ident, .help_topic = ident};
}

template <Climb way>
class TakeStairs : public Action {
 public:
  explicit TakeStairs(Game& game) : Action{game, info_for(way)} {}

  Validity validate() override {
    const Route& route = target().route.view();
    return !game().env.combat && route.dir == way && route.location;
  }

  Outcome perform() override {
    const Route& route = target().route.view();
    require(route.location, "these stairs lead nowhere");
    play_sound(game(), way == Climb::Down ? "stairs_down" : "stairs_up", footfall_volume);
    // Any save made here comes before the teleport, with the party still at the stairs it is
    // leaving.
    SaveGameIfNeeded(game(), true);
    teleport_party(game(), actor(), *route.location, route.minimap_zone);
    if (in_main_party(actor())) ++game().env.stairs_taken;
    // The callback runs after perform() has returned, so it captures the game and a reference to
    // the stairs instead of the action.
    game().host.timers.after(time_to_arrive, [&game = game(), stairs = target().ref()] {
      game.ai.update_active();
      show_floor_message(game, stairs, way);
    });
    return hide;
  }
};

}  // namespace

void add_stairs(Game& game) {
  game.actions.add<TakeStairs<Climb::Down>>("climb_down");
  game.actions.add<TakeStairs<Climb::Up>>("climb_up");
}

}  // namespace tarnwick
