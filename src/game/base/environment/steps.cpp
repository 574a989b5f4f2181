/*
 * Handles what follows from walking: movement spent in a fight, rounds passing outside one, and
 * the sounds and minimap of the cell reached. take_step chooses between the two ways of counting,
 * while move_actor sets a journey going. Cell lookups go through cell_at, so a point off the map
 * is harmless.
 */
#include "game/ai/ai.h"
#include "game/base/audio_util.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/game_time.h"
#include "game/character/attributes.h"
#include "game/character/movement.h"
#include "game/character/party.h"
#include "game/character/pather.h"
#include "game/character/round.h"
#include "game/persistence/archiver.h"
#include "host/host.h"
#include "host/map/minimap.h"

namespace tarnwick {
namespace {

constexpr int steps_per_round = 5;

void pass_exploration_round(Game& game) {
  game.env.fallen.clear();
  game.time.next_round();
  game.env.decrement_retain();
  game.env.update_awareness();
  game.ai.update_active();
}

void spend_square(Game& game, Entity& walker) {
  Character& record = *walker.character;
  // With a speed of 6, the sixth square either trades the partial action for a second move,
  // setting the count back to 0, or ends the journey if that action is no longer available.
  if (++record.movement >= speed(walker)) {
    if (can_act(game, walker, Duration::Partial)) {
      record.partial = true;
      record.movement = 0;
    } else {
      stop_journey(game, walker);
    }
  }
  set_ap_meter(walker, speed(walker) - record.movement);
  color_ap_meter(game, walker);
}

}  // namespace

void Env::take_step(Entity& character) {
  if (combat) {
    spend_square(game_, character);
  } else if (game_.main_party.leader().get() == &character && ++step_frac >= steps_per_round) {
    step_frac = 0;
    pass_exploration_round(game_);
  }
}

void Env::move_actor(Point cell, Entity* character) {
  Entity* walker = character ? character : actor.get();
  if (!walker) return;
  PatherUtil& pather = game_.pather;
  // A path already prepared is used as it is, and the cell given is then ignored.
  if (!pather.is_path_prepared()) pather.prepare_path(*walker, walker->cell(), cell);
  set_path(*walker, pather.steps);
  start_journey(game_, *walker);
  pather.dest.reset();
}

void Env::touch(Point cell) { game_.archiver.touch(cell, combat ? Touched::Combat : Touched::Yes); }

const EnvCell& Env::cell_at(Point cell) const {
  // Static, so that the returned reference stays valid for points off the map.
  static const EnvCell silence;
  return map.contains(cell) ? map[cell] : silence;
}

void Env::do_env_sfx(Point cell) {
  constexpr double volume_per_level = 0.01;
  const auto& sounds = cell_at(cell).sounds;
  if (!sounds) return;
  for (const AmbientLoop loop : every<AmbientLoop>()) {
    const int level = (*sounds)[loop];
    if (level != 0) game_.log.line("Env sound {} is {}", name_of(loop), level);
    // Level 0 is sent too, so that a loop from the previous cell falls silent. Level 50 gives half
    // of env_mod.
    game_.audio.env_level(fmt::format("{}loop", name_of(loop)), game_.audio.env_mod * volume_per_level * level);
  }
}

std::optional<Footstep> Env::get_step_sound(Point cell) const {
  // An object with a step sound of its own overrides the cell's footstep.
  const EntityRef object = entity_at(game_, cell, Layer::Object);
  return object && object->fixture.view().step_sound ? object->fixture->step_sound : cell_at(cell).footstep;
}

void Env::update_minimap(Point cell) {
  Minimap& minimap = game_.host.minimap;
  minimap.shown = !minimap.switched_off() && !cell_at(cell).hide_map;
}

}  // namespace tarnwick
