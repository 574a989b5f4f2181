/*
 * Lets a fighter hold the cell it stands on, so that a stranger who sets off the mark left there
 * is struck and may be thrown down. Block::perform leaves an invisible mark in the cell, and arm
 * writes into its trigger who blocks, since when and for how many strikes. strike_at_passer, the
 * mark's step trigger, later works from those fields alone and has no link back to the action.
 * add_block has to run first, because perform builds its mark from the prototype registered there.
 */
#include "game/action/action_registry.h"
#include "game/action/combat/manoeuvre.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/game_time.h"
#include "game/base/loaders.h"
#include "game/base/prototypes.h"
#include "game/base/triggers.h"
#include "game/character/attributes.h"
#include "game/character/combat_numbers.h"
#include "game/character/health.h"
#include "game/character/map_checks.h"
#include "game/character/movement.h"
#include "game/character/party.h"
#include "game/character/round.h"
#include "util/value.h"

namespace tarnwick {
namespace {

class Block : public Manoeuvre {
 public:
  explicit Block(Game& game) : Manoeuvre{game, "block", "block", Duration::Partial, "block"} {}

  Validity validate() override { return game().env.combat && &target() == &actor(); }
  std::optional<Chance> mod() const override { return Chance{1.0 * attack_bonus(actor()) + actor_mod("block")}; }

  Outcome perform() override {
    show_reach();
    EntityRef mark = game().objects.make("blocked");
    arm(*mark->trigger);
    put_mark(mark, actor().cell());
    return hide;
  }

 private:
  void show_reach() {
    constexpr int time_to_show = 1300;
    const Point centre = actor().cell();
    Cursor cursor{game(), CursorColor::Red, Layer::Cursor};
    if (player_sees(game(), centre)) {
      float_text(game(), actor(), "blocking", palette::green);
      cursor.set_rect({3, 3});
      // Offsets are relative to the centre, so each is added to it before the test. Cells that
      // fail drop out of the 3 by 3 shape.
      std::erase_if(cursor.shape, [&](Point offset) { return !CheckPassableObjects(game(), centre + offset); });
      cursor.show_at(centre);
    }
    hold(time_to_show);
  }

  static std::string text_form(const Entity& mark) {
    const Trigger& trigger = mark.trigger.view();
    const EntityRef blocker = trigger.blocker.lock();
    const Value fields = Value::record({{"ident", mark.ident},
                                        {"blocker", blocker ? Value(blocker->name) : Value()},
                                        {"time", trigger.time},
                                        {"count", trigger.count}});
    return Dump(fields, {.no_newlines = true});
  }

  void arm(Trigger& mark) const {
    mark.blocker = actor_ref();
    mark.time = game().time.now();
    // With a block_count of 1 the mark is good for two strikes, without one for a single strike.
    mark.count = 1 + actor_mod("block_count");
  }

  /// A mark that is there already is renewed instead. In a doorway the mark lies on the object layer.
  void put_mark(const EntityRef& mark, Point cell) {
    const auto is_mark = [](const EntityRef& entity) { return entity && entity->ident == "blocked"; };
    const EntityRef portal = entity_at(game(), cell, Layer::Portal);
    // A portal layer that is empty or holds a mark gives Portal; any other portal gives Object.
    // is_mark accepts null, so an empty cell needs no test of its own.
    const Layer layer = portal && !is_mark(portal) ? Layer::Object : Layer::Portal;
    // Renewal overwrites blocker, time and count together, so a mark that someone else left passes
    // to this actor.
    if (const EntityRef existing = entity_at(game(), cell, layer); is_mark(existing)) {
      arm(*existing->trigger);
      return;
    }
    mark->set_layer(layer);
    if (game().log.enabled()) game().log.line("Inserting block entity {}", text_form(*mark));
    place(game(), mark, cell);
  }
};

void stop_in_its_tracks(Game& game, Entity& mover, bool seen) {
  constexpr int time_to_read = 500;
  if (seen) {
    float_text(game, mover, "blocked", palette::red);
    hold(game, time_to_read);
  }
  // From here on it no longer matters whether the player saw it.
  stop_journey(game, mover);
  set_prone(game, mover, true);
  did_act(game, mover, Duration::Full);
}

void strike_at_passer(Game& game, Entity& mark, Entity& mover, Point) {
  constexpr int time_to_read = 350;
  Trigger& block = *mark.trigger;
  const EntityRef blocker = block.blocker.lock();
  // Party mates and creatures beyond harm pass without using up a strike or retiring the mark.
  if (!can_be_harmed(mover) || (blocker && same_party(mover, *blocker))) return;
  // A mark armed at time 10 still strikes at 11; at 12 the first stranger to set it off only
  // retires it.
  if (!blocker || game.time.now() > block.time + 1 || blocker->cell() != mark.cell() || blocker->character->prone ||
      !is_conscious(*blocker)) {
    return did_trigger(game, mark);
  }

  const bool seen = player_sees(game, mark.cell());
  if (seen) {
    float_text(game, *blocker, "blocking");
    hold(game, time_to_read);
  }
  const auto attack = make_single_attack(game, *blocker, mover, {.attack_bonus = mod(*blocker, "block")});
  queue_first(game, attack);
  // hit stays false until the attack has run, so the queued attack needs this pause before the
  // next line reads it.
  pause(game);
  if (attack->hit) stop_in_its_tracks(game, mover, seen);
  // A miss uses up a strike too.
  if (--block.count <= 0) did_trigger(game, mark);
}

}  // namespace

void add_block(Game& game) {
  game.actions.add<Block>("block");

  const EntityRef mark = LoadEntity(game, {.opacity = 0, .layer = Layer::Portal}, {}, "");
  mark->nosave = true;
  mark->trigger = {.adjacent = true, .once = true};
  mark->own_behaviour().step_trigger = strike_at_passer;
  ProtosAdd(game.objects, "blocked", mark);
}

}  // namespace tarnwick
