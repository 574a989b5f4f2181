/*
 * Builds and tears down everything that belongs to one game. Members owns the parts, and Game
 * exposes them as references, so that its header needs only forward declarations. The constructor
 * also hooks the game into the host's light and map, and the destructor unhooks it, since the host
 * lives on.
 */
#include "game/base/game.h"

#include "game/action/action_registry.h"
#include "game/action/commands/propagate.h"
#include "game/ai/ai.h"
#include "game/base/audio_util.h"
#include "game/base/dialogs.h"
#include "game/base/env.h"
#include "game/base/frontend.h"
#include "game/base/game_time.h"
#include "game/base/prototypes.h"
#include "game/base/tiles.h"
#include "game/character/map_checks.h"
#include "game/character/npc.h"
#include "game/character/party.h"
#include "game/character/pather.h"
#include "game/entities/pc_templates.h"
#include "game/generators/generator.h"
#include "game/magic/mushrooms.h"
#include "game/magic/spell.h"
#include "game/persistence/archiver.h"
#include "game/treasure/pgc_treasure.h"
#include "game/treasure/treasure.h"
#include "game/treasure/unique_treasure.h"
#include "host/host.h"
#include "host/light/light.h"
#include "host/map/map.h"
#include "host/queue/timers.h"

namespace tarnwick {

// Built before Game's other references are bound, because members_ is its first field. A
// constructor here may therefore store the Game it is given, but must not reach through it yet.
// Fields are built from top to bottom and destroyed in reverse.
struct Game::Members {
  Game& game;

  Frontend nobody{};
  Registry terrain{};
  Registry objects{};
  Registry items{};
  Registry creatures{};
  Registry corpses{};
  Registry triggers{};
  Protos protos{};
  Tiles tiles{};
  ActionRegistry actions{game};
  ActionRegistry skills{game};
  Spells spells{};
  PCTemplates pc_templates{};
  Dialogs dialogs{};
  Generators generators{};

  Env env{game};
  Time time{};
  // Shared, unlike its neighbours, so that the list of fighting teams can hold it like any other
  // party.
  PartyRef main_party = std::make_shared<Party>(game, std::string{main_party_ident});
  NPC npc{game};
  AI ai{game};
  PatherUtil pather{game};
  Wave wave{};
  Mushrooms mushrooms{game};
  AudioUtil audio{game};
  Archiver archiver{};
  Treasure treasure{game};
  PGCTreasure pgc_treasure{game};
  PGCUniqueTreasure unique_treasure{game};
};

Game::Game(Host& its_host)
    : members_{new Members{*this}},
      frontend_{&members_->nobody},
      host{its_host},
      log{host.log},
      map{host.map},
      queue{host.queue},
      terrain{members_->terrain},
      objects{members_->objects},
      items{members_->items},
      creatures{members_->creatures},
      corpses{members_->corpses},
      triggers{members_->triggers},
      protos{members_->protos},
      tiles{members_->tiles},
      actions{members_->actions},
      skills{members_->skills},
      spells{members_->spells},
      pc_templates{members_->pc_templates},
      dialogs{members_->dialogs},
      generators{members_->generators},
      env{members_->env},
      time{members_->time},
      main_party{*members_->main_party},
      npc{members_->npc},
      ai{members_->ai},
      pather{members_->pather},
      wave{members_->wave},
      mushrooms{members_->mushrooms},
      audio{members_->audio},
      archiver{members_->archiver},
      treasure{members_->treasure},
      pgc_treasure{members_->pgc_treasure},
      unique_treasure{members_->unique_treasure} {
  host.light.set_opacity_test([this](Point cell) { return CheckOpacity(*this, cell); });
  map.on_change = [this](Point cell, Layer layer) {
    // Changes on layers from Portal to Item mark the cell as touched for the archiver; the other
    // layers are passed over.
    if (layer >= Layer::Portal && layer <= Layer::Item) env.touch(cell);
  };
}

// The order matters. Queued actions and timers go first, while what they may refer to still
// exists. The party is emptied while the map hook still works, and both hooks are replaced before
// members_ is destroyed, or a later map change would call into a dead Env.
Game::~Game() {
  queue.clear();
  host.timers.clear();
  main_party.remove_all();
  map.on_change = nullptr;
  host.light.set_opacity_test([](Point) { return Passage::Clear; });
  members_.reset();
}

bool Game::watched() const { return frontend_ != &members_->nobody; }

}  // namespace tarnwick
