/*
 * Lets a member of the main party pass an item on through a cell that the player picks. It is
 * offered outside combat while another member is near, and not for things in the actor's own pack.
 * Once tossed, the item goes into a creature's inventory, into another container or onto the
 * ground.
 */
#include "game/action/action_registry.h"
#include "game/action/commands/commands.h"
#include "game/action/commands/item_handling.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/frontend.h"
#include "game/character/equipment.h"
#include "game/character/party.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

// The comparison is strict, so a distance of exactly 2 is already too far.
constexpr double within_reach = 2;

/// Hands on an item that the actor wears, or that lies in a container other than its pack.
class GiveItem : public Action {
 public:
  explicit GiveItem(Game& game)
      : Action{
            game,
            {.name = "give", .ident = "give_item", .dur = Duration::Full, .item_action = true, .help_topic = "give"}} {}

  Validity validate() override {
    const Entity& item = target();
    if (is_bound_by_curse(actor(), item)) return cursed_text;
    if (game().env.combat || item.layer() != Layer::Item || holds(actor(), item)) return false;
    if (item.item.view().flavor || item.lock.view().keycode || item.stuck) return false;
    return in_main_party(actor()) && (item.holder() || wears(actor(), item)) && has_mate_within_reach();
  }

  Outcome perform() override {
    const auto pane = game().frontend().open_pane();
    // The player has to pick a cell on the map next, so a pane other than the bottom one is swiped
    // away.
    if (pane && pane != Pane::Bottom) game().frontend().swipe(Direction::Right, true);
    const auto cell = ask_for_cell(game(), select_a_character);
    if (!cell || !is_somewhere(target())) return done;

    const std::vector<EntityRef> containers = containers_at(game(), *cell, target());
    toss(*this, target(), *cell, hidemain);
    // A loose item is an obstacle only on bare ground; with a container there, the new item goes
    // inside.
    if (containers.empty() && has_loose_item(game(), *cell)) {
      float_text(game(), actor(), "cancelled", palette::red);
      return hidemain;
    }
    hand_over(containers.empty() ? nullptr : containers.front(), *cell);
    return done;
  }

 private:
  bool has_mate_within_reach() const {
    return any_of(game().main_party.members, [&](const EntityRef& member) {
      // The actor is a member too and at no distance from itself, so without this test it would
      // count as its own mate.
      return member != actor_ref() && Distance(*member, actor()) < within_reach;
    });
  }

  void hand_over(const EntityRef& receiver, Point cell) {
    if (receiver && receiver->layer() == Layer::Creature) {
      // The item leaves its old place before it enters the new one. If the creature cannot take
      // it, it is laid on the cell and so is not lost.
      detach(game(), target());
      if (!insert_item(game(), *receiver, target().ref())) place(game(), target().ref(), cell);
      play_sound(game(), "bag");
    } else {
      deliver(game(), target(), receiver, cell);
      play_sound(game(), "putdown");
    }
  }
};

}  // namespace

void add_give_item(Game& game) { game.actions.add<GiveItem>("give_item"); }

}  // namespace tarnwick
