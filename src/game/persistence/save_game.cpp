#include "game/persistence/save_game.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "game/ai/ai.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/frontend.h"
#include "game/character/npc.h"
#include "game/character/party.h"
#include "game/character/pather.h"
#include "game/persistence/archiver.h"
#include "game/persistence/codecs.h"
#include "game/persistence/game_status.h"
#include "game/persistence/party_archive.h"
#include "game/persistence/progress_task.h"
#include "game/persistence/staged_files.h"
#include "game/persistence/world_files.h"
#include "host/files/disk.h"
#include "host/files/files.h"
#include "host/host.h"
#include "host/map/minimap.h"
#include "host/queue/action_queue.h"
#include "host/queue/timers.h"

namespace tarnwick {
namespace {

constexpr int autosave_seconds = 70;
constexpr int autosave_seconds_on_web = 35;

struct SaveRequest {
  std::string folder;
  bool force_save_all = false;
  bool quiet = false;
  /// Only a world has these, and it has no heroes.
  std::optional<std::vector<Point>> starting_points;
  /// Asked for as the game ends, where the player will not see what a fight that began meanwhile wrote.
  bool at_end = false;
  /// When the game was last saved before this was asked for, which stands again should it write nothing.
  std::optional<std::int64_t> saved_before;
};

/// The heroes that a load may bring back: every member but the fallen. Its last line tells a reader that the list is
/// whole.
std::string survivors_text(const Game& game, const Entity* fallen) {
  Value living = Value::table();
  for (const EntityRef& member : game.main_party.members) {
    if (member.get() != fallen) living.set(member->character->unique_id, true);
  }
  SaveWriter file;
  file.save("living", living);
  file.write("return living");
  return file.text();
}

class SaveAction : public ProgressTask {
 public:
  SaveAction(Game& game, SaveRequest request)
      : ProgressTask{game, "save", request.quiet ? "" : "Saving...", "Save Status: "},
        request_{std::move(request)},
        files_{request_.folder} {}

 private:
  /// One asked for before the last hero fell would write the killers in the heroes' place.
  bool due() override {
    // A fight may have begun between the end's asking and now.
    if (request_.at_end && game().env.combat) {
      game().log.line("Not saving: a fight has begun.");
      // The autosave at the fight's end is not to take this for a recent save.
      game().archiver.last_save_time = request_.saved_before;
      return false;
    }
    if (request_.starting_points || !game().env.party_fallen) return true;
    game().log.line("Not saving: the party has fallen.");
    return false;
  }

  void work() override {
    if (!quiet()) game().frontend().hide_hud();
    game().log.line("Saving to {}...", request_.folder);
    // Without these two the other files are of no use, and those that are missing must be written with them.
    everything_ = request_.force_save_all || !file_exists(request_.folder + "world.save") ||
                  !file_exists(request_.folder + "base.save");

    save_creature_parties();
    if (everything_) save_world();
    save_blocks();
    if (request_.starting_points) {
      SaveWriter file;
      file.save("starting_points", encode(*request_.starting_points));
      files_.add("starting_points.save", file.text());
    } else {
      save_heroes();
    }

    // The texts are made here, and written beside the game, which goes on hearing the player while a slow disk takes
    // its time.
    in_background([files = std::move(files_), everything = everything_] {
      if (everything) {
        files.replace_folder();
      } else {
        files.update_folder();
      }
    });
    for (const std::string& key : dead_parties_) game().npc.set(key, nullptr);
    for (auto& [party, members] : saved_parties_) party->members_as_saved = std::move(members);
    // A reload now goes back to this save, which no longer holds those who had left before it.
    auto& left = game().main_party.left_since_save;
    left.erase(left.begin(), left.begin() + std::min(heroes_gone_, std::ssize(left)));
    show_hud();
  }

  /// What was not written must be written next time.
  void failed() override {
    for (const Point block : saved_blocks_) game().archiver.touched[block] = Touched::Yes;
    for (const auto& [party, members] : saved_parties_) party->touched = Touched::Yes;
    show_hud();
  }

  void save_creature_parties() {
    update("NPC's");
    for (const auto& [key, party] : game().npc.parties) {
      if (party->members.empty()) {
        game().log.line("Deleting dead party {}", key);
        files_.remove(key + ".save");
        dead_parties_.push_back(key);
      } else if (everything_ || party->touched != Touched::No) {
        game().log.line("Saving party {}", key);
        files_.add(key + ".save", creature_party_file_text(game(), *party));
        party->touched = mark_when_saved();
        saved_parties_.emplace_back(party, std::vector<EntityLink>{party->members.begin(), party->members.end()});
      }
    }
    game().log.line("Saved!");
  }

  void save_world() {
    update("World");
    const Map& map = game().map;
    SaveWriter ground;
    save_map(game(), ground, map, map.bounds());
    save_environment(game(), ground);
    files_.add("world.save", ground.text());

    SaveWriter walls;
    save_layer(game(), walls, map, Layer::Wall, map.bounds());
    files_.add("base.save", walls.text());
  }

  void save_blocks() {
    update("Entities");
    Archiver& archiver = game().archiver;
    if (everything_) archiver.init_blocks(Touched::Yes);
    saved_blocks_ = archiver.get_touched();
    for (const Point block : saved_blocks_) {
      files_.add(name_for_block_file(block), block_file_text(game(), block));
      archiver.touched[block] = mark_when_saved();
    }
  }

  void save_heroes() {
    Party& party = game().main_party;
    require(!party.members.empty(), "Saving EMPTY main party!");
    update("Characters");
    std::string heroes = main_party_file_text(game());
    saved_parties_.emplace_back(party.ref(), std::vector<EntityLink>{party.members.begin(), party.members.end()});
    heroes_gone_ = std::ssize(party.left_since_save);
    // A hero who joined since the last death is as alive as the others, and the list written at that death does not
    // name it.
    if (party.permadeath) files_.add("perma.save", survivors_text(game(), nullptr));
    update("Game Status");
    files_.add("misc.save", game_status_text(game()));
    files_.add("party.save", std::move(heroes));
    files_.add("minimap.save", game().host.minimap.save());
  }

  void show_hud() {
    if (!quiet() && game().IsInGame) game().frontend().show_hud();
  }

  Touched mark_when_saved() const { return game().env.combat ? Touched::Combat : Touched::No; }

  SaveRequest request_;
  StagedFiles files_;
  bool everything_ = false;
  std::vector<Point> saved_blocks_;
  /// With their members in the places that their files give them.
  std::vector<std::pair<PartyRef, std::vector<EntityLink>>> saved_parties_;
  std::vector<std::string> dead_parties_;
  /// How many of those who had left the party the heroes' file was written without.
  std::ptrdiff_t heroes_gone_ = 0;
};

void commit_on_web(Game& game) {
  if (!game.host.platform.web) return;
  queue_last(game, make_task(game, {.name = "commit filesystem", .ident = "commit_fs"}, [&game] {
               game.log.line("Committing filesystem to browser...");
               game.host.files.commit();
               return done;
             }));
}

}  // namespace

std::string game_folder(const Game& game) { return game.host.platform.data_folder + "game/"; }

std::string world_folder(const Game& game) { return game.host.platform.data_folder + "world/"; }

bool saving_refused(const Game& game) { return game.env.combat || game.env.party_fallen; }

void say_why_no_saving(Game& game) {
  if (!game.env.actor) return;
  float_text(game, *game.env.actor, game.env.party_fallen ? "no saving after death" : "no saving in combat",
             palette::red);
}

namespace {

bool queue_game_save(Game& game, SaveRequest request) {
  request.saved_before = std::exchange(game.archiver.last_save_time, game.host.timers.now());
  const bool refused = saving_refused(game);
  // The player who asked is told why nothing happens.
  if (refused && !request.quiet) say_why_no_saving(game);
  if (!refused) game.archiver.last_quiet = request.quiet;
  if (refused || !game.IsInGame || game.main_party.members.empty()) return false;
  game.env.skip_save_game = false;
  queue_last(game, std::make_shared<SaveAction>(game, std::move(request)));
  commit_on_web(game);
  return true;
}

}  // namespace

void SaveGame(Game& game, bool force_save_all, bool quiet) {
  queue_game_save(game, {.folder = game_folder(game), .force_save_all = force_save_all, .quiet = quiet});
}

void SaveGameIfNeeded(Game& game, bool force) {
  game.log.line("Saving game if needed...");
  if (!force && seconds_since_save(game) <= (game.host.platform.web ? autosave_seconds_on_web : autosave_seconds)) {
    game.log.line("Saved the game recently, skipping autosave.");
  } else if (game.IsInGame && !saving_refused(game)) {
    game.log.line("Saving game...");
    SaveGame(game, false, true);
  }
}

bool SaveGameAtEnd(Game& game) {
  // A save that is under way is all there is to wait for, a world's included.
  if (game.host.queue.count("save") > 0) return true;
  if (!game.IsInGame || saving_refused(game)) {
    game.log.line("Not saving at the end.");
    return false;
  }
  game.log.line("Saving game at the end...");
  // As a tap does, so that the party is saved where it stands and nothing walks on after the save.
  game.pather.clear_steps();
  game.pather.stop_moving();
  return queue_game_save(game, {.folder = game_folder(game), .quiet = true, .at_end = true});
}

void SaveWorld(Game& game, std::vector<Point> starting_points) {
  queue_first(game, make_task(game, {.name = "clear", .ident = "clear"}, [&game] {
                clear_world(game);
                return done;
              }));
  const SaveRequest request{.folder = world_folder(game),
                            .force_save_all = true,
                            .quiet = game.archiver.last_quiet,
                            .starting_points = std::move(starting_points)};
  queue_first(game, std::make_shared<SaveAction>(game, request));
  commit_on_web(game);
}

void clear_world(Game& game) {
  game.ai.clear_active();
  game.npc.parties.clear();
  game.npc.unlisted.clear();
  game.env.fallen.clear();
  game.map.remove_entities(game.map.bounds());
}

int seconds_since_save(const Game& game) {
  constexpr int never = 12345678;
  const auto last = game.archiver.last_save_time;
  return last ? static_cast<int>((game.host.timers.now() - *last) / 1000) : never;
}

void save_survivors(Game& game, const Entity& fallen) {
  write_file(game_folder(game) + "perma.save", survivors_text(game, &fallen));
}

}  // namespace tarnwick
