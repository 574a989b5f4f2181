/*
 * Turns conversations into actions, so that they are validated and queued before anyone speaks.
 * Both StartDialog overloads build a Talk with the listener as its actor, one aimed at a talker on
 * the map and one given a voice made for the occasion. Talk hands the conversation to the frontend
 * and ends, while TalkNow stays in perform until the frontend calls back.
 */
#include "game/dialog/talk.h"

#include "game/action/action.h"
#include "game/action/action_registry.h"
#include "game/base/env.h"
#include "game/base/frontend.h"
#include "game/base/game.h"
#include "game/character/health.h"

namespace tarnwick {
namespace {

// Refuses a null target, the actor itself and anyone unconscious. Beyond that, either a dialog or
// the said field is enough.
bool has_something_to_say(const Entity* target, const Entity& actor) {
  if (!target || target == &actor) return false;
  const Talker& talker = target->talker.view();
  return (!talker.dialog.empty() || talker.said) && is_conscious(*target);
}

class Talk : public Action {
 public:
  explicit Talk(Game& game) : Action{game, {.name = "talk", .ident = "talk", .dur = Duration::Full, .range = 6}} {}

  /// Speaks in place of a target.
  EntityRef voice;
  bool modal = false;

  Validity validate() override {
    // Must stay first: a talk with a voice is given no target, so the checks below would have
    // nobody to examine. It also lets such a talk through during combat.
    if (voice) return true;
    if (game().env.combat || !has_something_to_say(aim().entity.get(), actor())) return false;
    if (target().character->mute) return false;
    // A mute target gives a bare refusal, but a mute actor gets the reason in words.
    if (actor().character->mute) return "your character can't talk";
    return true;
  }

  Outcome perform() override {
    game().frontend().show_conversation({game(), voice ? voice : aim().entity, actor_ref()}, modal, {});
    return hide;
  }
};

/// Holds the queue until the conversation is over.
class TalkNow : public Action {
 public:
  explicit TalkNow(Game& game) : Action{game, {.name = "talk now", .ident = "talk", .range = 10}} {}

  Validity validate() override { return has_something_to_say(aim().entity.get(), actor()); }

  Outcome perform() override {
    if (target().talker.view().dialog.empty()) return hide;
    // Shared with the callback, so the flag lives for as long as either side still holds it.
    const auto finished = std::make_shared<bool>(false);
    const Conversation talk{game(), aim().entity, actor_ref()};
    // A declined conversation leaves here, before the menu is suppressed and before a wait that no
    // callback would end.
    if (!game().frontend().show_conversation(talk, std::nullopt, [finished] { *finished = true; })) return hide;
    target().talker->supress_menu = true;
    while (!*finished) wait(hide);
    target().talker->supress_menu = false;
    return hide;
  }
};

class ShutUp : public Action {
 public:
  explicit ShutUp(Game& game) : Action{game, {.name = "back", .ident = "shutup"}} {}

  Outcome perform() override { return show(target()); }
};

bool queue_if_valid(Game& game, const std::shared_ptr<Talk>& talk, bool modal) {
  talk->modal = modal;
  if (!talk->validate().offered()) return false;
  queue_last(game, talk);
  return true;
}

}  // namespace

void add_talk_actions(Game& game) {
  game.actions.add<Talk>("talk");
  game.actions.add<TalkNow>("talk_now");
  game.actions.add<ShutUp>("shutup");
}

bool StartDialog(Game& game, Entity& talker, Entity& listener, bool modal) {
  const auto talk = make_action<Talk>(game, listener.ref(), talker);
  // A distance equal to the range still counts. The overload below has no talker on the map and so
  // measures nothing.
  return Distance(listener.cell(), talker.cell()) <= talk->range() && queue_if_valid(game, talk, modal);
}

bool StartDialog(Game& game, const DialogRecord& record, Entity& listener, bool modal) {
  const auto talk = make_action<Talk>(game, listener.ref());
  // The talk holds this entity by shared pointer, which keeps it alive after the function returns.
  talk->voice = std::make_shared<Entity>();
  talk->voice->talker = {.dialog = record.ident, .supress_menu = true};
  return queue_if_valid(game, talk, modal);
}

}  // namespace tarnwick
