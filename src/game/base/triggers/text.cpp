/*
 * Registers a sign that shows its pages one at a time when the main party's leader steps on it
 * outside combat. show_pages narrates the first page and leaves the rest in a tap hook that calls
 * it again, until an empty list clears the hook and hides the text.
 */
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/game.h"
#include "game/base/prototypes.h"
#include "game/base/triggers.h"
#include "game/base/triggers/kinds.h"
#include "game/character/party.h"
#include "host/host.h"
#include "host/panels/text_panes.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

// With two pages, the first tap shows the second page and the next tap closes the text.
void show_pages(Game& game, std::vector<std::string> pages) {
  TextPanes& panes = game.host.text_panes;
  const auto page = pop_front(pages);
  if (!page) {
    panes.set_tap_hook({});
    panes.hide_text();
    return;
  }
  narrate(game, *page);
  panes.set_tap_hook([&game, pages] { show_pages(game, pages); });
}

void speak(Game& game, Entity& sign, Entity& stepper, Point) {
  if (game.env.combat || game.main_party.leader().get() != &stepper) return;
  const std::vector<std::string>& pages = sign.trigger->text;
  // show_pages takes its own copy, so the pages outlast a sign that did_trigger removes.
  show_pages(game, pages.empty() ? std::vector<std::string>{"NO TEXT"} : pages);
  did_trigger(game, sign);
}

}  // namespace

void add_text_trigger(Game& game) {
  const Trigger fields{.stop = true, .text = {"put trigger text here."}};
  ProtosAdd(game.triggers, "text", LoadTrigger(game, fields, "triggertext", speak));
}

}  // namespace tarnwick
