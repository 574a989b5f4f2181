/*
 * Lets a party member learn from a book, which is used up in the process. A party of several is
 * asked who shall read, while a lone leader reads at once and gets no lesson animation. The book's
 * own apply hook does the teaching; the action around it handles the choice, the sound and the
 * character pane, which it closes first and swipes back in when the study ends or no reader is
 * chosen.
 */
#include "game/action/action_registry.h"
#include "game/action/commands/commands.h"
#include "game/action/commands/item_handling.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/frontend.h"
#include "game/character/party.h"
#include "host/host.h"
#include "host/view/animations.h"

namespace tarnwick {
namespace {

constexpr double study_volume = 0.5;

class Study : public Action {
 public:
  explicit Study(Game& game)
      : Action{game,
               {.name = "study", .ident = "study", .dur = Duration::Long, .item_action = true, .help_topic = "study"}} {
  }

  Validity validate() override { return target().behaviour().apply && !game().env.combat; }

  Outcome perform() override {
    const bool pane_was_open = close_character_pane(game());
    const bool has_choice = game().main_party.size() > 1;
    const EntityRef reader = has_choice ? choose_reader() : game().main_party.leader();
    if (!reader) {
      // Nobody studied: no time passes and the pane comes back as it was.
      if (pane_was_open) game().frontend().swipe(Direction::Left, true);
      return cancel;
    }
    // Choosing a reader comes between the offer and the lesson, so the book is looked for again
    // before it is applied and detached.
    if (!is_somewhere(target())) return hide;

    teach(*reader);
    if (has_choice) show_lesson(*reader);
    if (pane_was_open) game().frontend().swipe(Direction::Left, true);
    return hidemain;
  }

 private:
  // Null stands both for a choice that was called off and for a cell without a party member; the
  // second also gets a red hint. perform() treats the two alike and cancels.
  EntityRef choose_reader() {
    const auto choice = game().frontend().get_target({.message = select_a_character, .range = 0});
    if (!choice) return nullptr;
    EntityRef reader = creature_at(game(), choice->cell);
    if (reader && in_main_party(*reader)) return reader;
    float_text(game(), actor(), "select a party member", palette::red);
    return nullptr;
  }

  void teach(Entity& reader) {
    Entity& book = target();
    play_sound(game(), book.book.view().one_char ? "learn" : "study", study_volume);
    book.behaviour().apply(game(), book, reader);
    reader.changed();
    // Detached last, because the apply hook is handed the book to work on.
    detach(game(), book);
  }

  // Runs after teach() has detached the book, and still reads its text, color and animation
  // through target(). A color name that is not recognised falls back to green.
  void show_lesson(const Entity& reader) {
    const Book& book = target().book.view();
    const Color color = color_named(target().item.view().color).value_or(palette::green);
    animate_mod(game(), reader, book.text, color, book.animation);
    game().host.animations.center_on(game().env.current_actor().cell());
    pause(hide);
  }
};

}  // namespace

void add_study(Game& game) { game.actions.add<Study>("study"); }

}  // namespace tarnwick
