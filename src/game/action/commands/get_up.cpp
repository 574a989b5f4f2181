#include "game/action/action_registry.h"
#include "game/action/commands/commands.h"
#include "game/base/feedback.h"
#include "game/character/health.h"
#include "game/character/party.h"

namespace tarnwick {
namespace {

constexpr int time_to_rise = 500;

class GetUp : public Action {
 public:
  explicit GetUp(Game& game) : Action{game, {.name = "get up", .ident = "get_up", .dur = Duration::Move}} {}

  Validity validate() override { return actor().character->prone && aim().entity == actor_ref(); }

  Outcome perform() override {
    if (!has_room_to_stand(game(), actor())) {
      // A creature of the rules tries again every round: only the player's own are told why they stay down.
      if (in_main_party(actor())) float_if_seen(game(), actor(), "no room", palette::red);
      return cancel;
    }
    set_prone(game(), actor(), false);
    float_if_seen(game(), actor(), "got up");
    hold(time_to_rise);
    return hide;
  }
};

}  // namespace

void add_get_up(Game& game) { game.actions.add<GetUp>("get_up"); }

}  // namespace tarnwick
