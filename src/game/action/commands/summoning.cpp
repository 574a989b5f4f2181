/*
 * Brings creatures into play beside the party, either as a scripted trigger or from a tome. Both
 * ways announce a cell with a sound and an effect, pause, and then equip, activate and place the
 * creature in a newly made party. The trigger takes its cells, number and kinds from the caller
 * through trigger_summon(), while the tome names its creature and finds a cell next to the reader.
 * A tome with a speech also sets up a fight that starts on a tap.
 */
#include "game/action/action_registry.h"
#include "game/action/commands/commands.h"
#include "game/action/commands/item_handling.h"
#include "game/action/commands/trigger_summon.h"
#include "game/ai/ai.h"
#include "game/base/cells.h"
#include "game/base/feedback.h"
#include "game/base/prototypes.h"
#include "game/character/hostility.h"
#include "game/character/map_checks.h"
#include "game/character/npc.h"
#include "game/character/party.h"
#include "host/host.h"
#include "host/map/map.h"
#include "host/panels/text_panes.h"
#include "host/view/animations.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr double moan_volume = 0.5;

// The pause at the end suspends the calling action and gives the menus the directive, so the map
// may have changed when the caller goes on.
void herald(Game& game, Point cell, std::string_view effect, const Outcome& directive) {
  play_sound(game, "undead", moan_volume);
  game.host.animations.effect(effect, cell);
  pause(game, directive);
}

EntityRef make_summoned(Game& game, std::string_view proto) {
  EntityRef creature = generate_creature(game, proto);
  // A prototype name that yields no creature is stopped here, before anything dereferences the
  // result.
  require(creature, fmt::format("no creature '{}' to summon", proto));
  return creature;
}

void bring_in(Game& game, const EntityRef& creature, std::string_view build, Party& party, Point cell) {
  apply_build(game, *creature, build);
  game.ai.insert_active(*creature);
  place(game, creature, cell);
  party.insert_member(creature);
}

class TriggerSummon : public Action {
 public:
  // The registry builds this with the defaults. With no spaces perform() then ends without
  // summoning, so a useful instance has to come from trigger_summon().
  explicit TriggerSummon(Game& game, std::vector<Point> spaces = {}, int num = 1, std::vector<Summonable> protos = {})
      : Action{game, {.name = "trigger summon", .ident = "trigger_summon"}},
        spaces_{std::move(spaces)},
        num_{num},
        protos_{std::move(protos)} {}

  Outcome perform() override {
    const PartyRef party = game().npc.new_unlisted_party();
    // Ends at whichever runs out first, the number or the cells. Cells are taken from the back, so
    // for num 3 and five spaces the fifth, fourth and third are used. A cell found occupied is
    // spent all the same, and its creature is not replaced, so fewer than num may arrive. Kinds
    // are drawn anew each round and can repeat.
    for (int count = 0; count < num_ && !spaces_.empty(); ++count) {
      const Summonable kind = random_item(game().random, protos_);
      game().log.line("Will summon {}", kind.proto);
      const EntityRef creature = make_summoned(game(), kind.proto);
      const Point cell = spaces_.back();
      spaces_.pop_back();
      herald(game(), cell, "boltswirl_white", hide);
      // A follower may have stepped there meanwhile, and two cannot stand on one cell.
      if (is_free(game(), cell)) bring_in(game(), creature, kind.AI, *party, cell);
    }
    return done;
  }

 private:
  std::vector<Point> spaces_;
  int num_;
  std::vector<Summonable> protos_;
};

/// Studying a tome that has a creature bound in it.
class SummonFromTome : public Action {
 public:
  explicit SummonFromTome(Game& game)
      : Action{game, {.name = "study", .ident = "summon", .dur = Duration::Full, .item_action = true}} {}

  Outcome perform() override {
    const auto is_passable = [&](Point cell) { return CheckPassable(game(), cell); };
    // The passable neighbours are shuffled, which makes the front one a random pick. If there are
    // none, the action ends before the character pane is closed.
    const auto cells = shuffled(game().random, AdjacentSpaces(actor().cell(), game().map.bounds(), is_passable));
    if (cells.empty()) {
      float_text(game(), actor(), "nothing happens");
      return hide;
    }
    close_character_pane(game());
    herald(game(), cells.front(), "firecracker_orange", hidemain);
    const Book& tome = *target().book;
    const EntityRef creature = make_summoned(game(), tome.summoned);
    bring_in(game(), creature, "battlemage", *game().npc.new_unlisted_party(), cells.front());
    if (!tome.speech.empty()) threaten(creature, tome.speech);
    return hidemain;
  }

 private:
  // The fight waits for a tap while the speech is on screen. Either side may have lost its party
  // by then, in which case no fight begins.
  void threaten(const EntityRef& creature, const std::string& speech) {
    game().host.text_panes.set_tap_hook([&game = game(), creature, reader = actor_ref()] {
      game.host.text_panes.set_tap_hook({});
      game.host.text_panes.hide_text();
      if (creature->party() && reader->party()) InitiateCombat(game, *creature, *reader);
    });
    narrate(game(), speech);
  }
};

}  // namespace

ActionRef trigger_summon(Game& game, std::vector<Point> spaces, int num, std::vector<Summonable> protos) {
  return std::make_shared<TriggerSummon>(game, std::move(spaces), num, std::move(protos));
}

void add_summoning(Game& game) {
  game.actions.add<TriggerSummon>("trigger_summon");
  game.actions.add<SummonFromTome>("summon");
}

}  // namespace tarnwick
