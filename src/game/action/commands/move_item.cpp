/*
 * Moves an item that the actor holds or wears to a chosen pack cell or to another party member.
 * perform asks for the destination first, and rearrange or hand_to then settles on a free cell, so
 * a cancelled or impossible choice leaves the item untouched. Both end in move_into, which takes
 * the item out, lets it fly across the panels and inserts it at the far end.
 */
#include "game/action/action_registry.h"
#include "game/action/commands/commands.h"
#include "game/action/commands/item_handling.h"
#include "game/base/feedback.h"
#include "game/base/frontend.h"
#include "game/character/attributes.h"
#include "game/character/containers.h"
#include "game/character/pather.h"
#include "game/persistence/entity_archive.h"
#include "host/host.h"
#include "host/view/animations.h"
#include "util/value.h"

namespace tarnwick {
namespace {

constexpr double refusal_speed = 2;
constexpr DumpOptions two_levels{.max = 2};

/// To another cell of the pack, or into the pack of a member of the party row.
class MoveItem : public Action {
 public:
  explicit MoveItem(Game& game)
      : Action{game,
               {.name = "move/give",
                .ident = "move_item",
                .dur = Duration::Free,
                .item_action = true,
                .help_topic = "move_item"}} {}

  Validity validate() override {
    // Tested first, so that a cursed item being worn gives its reason instead of a bare refusal.
    if (is_bound_by_curse(actor(), target())) return cursed_text;
    // The actor needs a free place even when the item is meant for somebody else.
    return carries(actor(), target()) && ContainerSpace(actor()) > 0;
  }

  Outcome perform() override {
    if (game().log.enabled()) game().log.line("Moving item {}", Dump(archive_entity(game(), target()), two_levels));
    const auto drop = game().frontend().get_screen_target("select an inventory location\n      or party member");
    // The item is checked again because it may have left the actor while the prompt was open.
    if (!drop || !carries(actor(), target())) return hide;
    if (drop->inventory_cell && is_in_pack(*drop->inventory_cell)) return rearrange(*drop->inventory_cell, drop->point);
    // A worn item is not held, so choosing the actor's own entry takes it off into the pack. An
    // item already in that member's pack ends in the refusal mark below.
    if (drop->member && !holds(*drop->member, target())) return hand_to(*drop->member, drop->point);
    game().host.animations.mark(game().pather.unable(), drop->point, refusal_speed);
    return show(target());
  }

 private:
  bool is_in_pack(Point cell) const {
    const Size space = actor().container->space;
    // Pack cells count from 1, so a cell with a 0 in it lies outside.
    return Rect{1, 1, space.w, space.h}.contains(cell);
  }

  Outcome rearrange(Point cell, Point on_screen) {
    if (!ContainerIsFreeSpot(actor(), cell)) return done;
    move_into(actor(), cell, on_screen);
    log_belongings();
    return hide;
  }

  Outcome hand_to(Entity& member, Point on_screen) {
    const auto cell = ContainerFreeSpot(member);
    if (!cell) return done;
    move_into(member, *cell, on_screen);
    return hide;
  }

  void move_into(Entity& receiver, Point cell, Point on_screen) {
    Frontend& frontend = game().frontend();
    // Asked before detach, while the item still has its place on screen. If none is found, the
    // flight starts and ends at the same point.
    const Point start = frontend.screen_point_of(target()).value_or(on_screen);
    detach(game(), target());
    frontend.refresh_inventory();
    game().host.animations.fly_over_panels(target().shown_sprite(), start, on_screen, item_flight_speed);
    // During the flight the item belongs to nobody and its cell is still empty; the lock keeps
    // another deed from taking that cell.
    pause_locked(*this, hide);
    // The cell is set before the insertion, which is given only the receiver and the item.
    target().set_cell(cell);
    ContainerInsert(receiver, target().ref());
    frontend.refresh_inventory();
    play_sound(game(), "bag");
  }

  void log_belongings() const {
    const Log& log = game().log;
    // Archiving the belongings is work for the log alone, so it is skipped when the log is off.
    if (!log.enabled()) return;
    log.line("Charstate ================");
    log.line("Inventory {}", Dump(archive_entities(game(), actor().container->inventory), two_levels));
    log.line("Equipment {}", Dump(archive_entities(game(), worn_items(actor())), two_levels));
  }
};

}  // namespace

void add_move_item(Game& game) { game.actions.add<MoveItem>("move_item"); }

}  // namespace tarnwick
