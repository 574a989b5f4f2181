#pragma once

#include <memory>
#include <string>

#include "game/action/outcome.h"
#include "game/base/fwd.h"
#include "util/log.h"
#include "util/random.h"

namespace tarnwick {

class ActionQueue;
class ActionRegistry;
class AI;
class Archiver;
class AudioUtil;
class Dialogs;
class Env;
class Frontend;
class Generators;
class Host;
class Map;
class Mushrooms;
class NPC;
class PatherUtil;
class PCTemplates;
class PGCTreasure;
class PGCUniqueTreasure;
class Protos;
class Registry;
class Spells;
class Tiles;
class Time;
class Treasure;
struct Wave;

/// All the state of one game. A new one is empty until load_content has filled its registries.
class Game {
  struct Members;
  std::unique_ptr<Members> members_;
  Frontend* frontend_;

 public:
  explicit Game(Host& host);
  ~Game();

  /// Until one is attached, nobody is watching: nothing is shown and every question is cancelled.
  Frontend& frontend() const { return *frontend_; }
  void attach(Frontend& frontend) { frontend_ = &frontend; }
  /// Whether a frontend is attached, so that what is shown is seen.
  bool watched() const;

  Host& host;
  Log& log;
  Map& map;
  ActionQueue& queue;
  Random random;

  /// A game has been started or loaded.
  bool IsInGame = false;
  /// The editor has wiped the world, so that only a full load can bring the saved game back: a reload mends no more
  /// than what changed since the save.
  bool world_wiped = false;
  /// The ident of the action whose start was logged last.
  std::string running_action_name;
  /// Passed from the running action to its runner.
  Suspension suspension;

  Registry& terrain;
  Registry& objects;
  Registry& items;
  Registry& creatures;
  Registry& corpses;
  Registry& triggers;
  Protos& protos;
  Tiles& tiles;
  ActionRegistry& actions;
  /// The skill actions, which every context menu tries.
  ActionRegistry& skills;
  Spells& spells;
  PCTemplates& pc_templates;
  Dialogs& dialogs;
  Generators& generators;

  Env& env;
  Time& time;
  Party& main_party;
  NPC& npc;
  AI& ai;
  PatherUtil& pather;
  Wave& wave;
  Mushrooms& mushrooms;
  AudioUtil& audio;
  Archiver& archiver;
  Treasure& treasure;
  PGCTreasure& pgc_treasure;
  PGCUniqueTreasure& unique_treasure;
};

}  // namespace tarnwick
