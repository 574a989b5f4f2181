#include "game/persistence/load_game.h"

#include <set>

#include "game/ai/ai.h"
#include "game/ai/ai_actor.h"
#include "game/base/audio_util.h"
#include "game/base/env.h"
#include "game/base/frontend.h"
#include "game/character/npc.h"
#include "game/character/party.h"
#include "game/character/perception.h"
#include "game/persistence/archiver.h"
#include "game/persistence/codecs.h"
#include "game/persistence/game_status.h"
#include "game/persistence/party_archive.h"
#include "game/persistence/progress_task.h"
#include "game/persistence/save_game.h"
#include "game/persistence/staged_files.h"
#include "game/persistence/world_files.h"
#include "host/files/disk.h"
#include "host/host.h"
#include "host/light/light.h"
#include "host/map/minimap.h"
#include "host/panels/text_panes.h"
#include "host/sound/sound.h"
#include "host/view/camera.h"
#include "util/lists.h"
#include "util/text.h"

namespace tarnwick {
namespace {

constexpr int time_to_show_loading = 175;

bool is_party_file(const std::string& name) {
  return (contains(name, "enemy") || name.starts_with("summoned_party_")) && name.ends_with(".save") &&
         !name.ends_with(temporary_ending);
}

void remove_party_from_world(Game& game, Party& party) {
  party.deactivate_AI();
  for (const EntityRef& member : party.members) {
    member->light_source = nullptr;
    game.map.remove(*member);
  }
}

/// Reads the files of a save. The load and the reload differ in which of them they read.
class Loader : public ProgressTask {
 protected:
  Loader(Game& game, const std::string& name, std::string heading, std::string root)
      : ProgressTask{game, name, std::move(heading)}, root_{std::move(root)} {}

  /// A snapshot folder's file stands in for the root's.
  std::string getfile(const std::string& name) const {
    std::string path = (snapshot_ && file_exists(*snapshot_ + name) ? *snapshot_ : root_) + name;
    game().log.line("Loading file {}", path);
    return path;
  }

  void load_block_file(const std::string& path) {
    try {
      for (const EntityRef& entity : load_layers(game(), load_table(path).names)) game().map.insert(entity);
    } catch (const Error& error) {
      game().log.line("Unarchiver.load_layers() unable to load file '{}' : {}", path, error.what());
      game().log.line("Skipping...");
    }
  }

  void load_creature_party(const std::string& folder, const std::string& file) {
    game().log.line("Loading {}{}", folder == root_ ? "" : "snapshot ", file);
    runsafe([&] {
      const Value parties = load_table(folder + file).result;
      require(parties.is_table(), file + " holds no party");
      for (const auto& [key, archive] : parties.fields()) {
        require(is_party_key(key.text()) && key.text() + ".save" == file, file + " holds another party");
        const RestoredParty& restored = restored_.emplace_back(unarchive_party(game(), archive, key.text()));
        game().npc.set(key.text(), restored.party);
        for (const EntityRef& member : restored.party->members) game().map.insert(member);
      }
    });
  }

  /// Changes nothing yet, so that a reload that fails here leaves the game as it was.
  PartyRef read_main_party() {
    Value archive;
    runsafe([&] { archive = load_table(getfile("party.save")).result; });
    require(archive.is_table(), "Unable to load main party file!");
    PartyRef saved;
    runsafe([&] { saved = unarchive_party(game(), archive, "saved").party; });
    require(saved && saved->size() > 0, "Unable to unarchive main party!");
    return saved;
  }

  Value read_game_status() {
    Value names = load_table(getfile("misc.save")).names;
    require(names.has("opts"), "misc.save is incomplete");
    return names;
  }

  void become_main_party(Party& saved) {
    Party& party = game().main_party;
    remove_party_from_world(game(), party);
    party.remove_all();
    party.permadeath = saved.permadeath;
    party.last_warp_stone = saved.last_warp_stone;
    party.morale = saved.morale;
    party.mode = saved.mode;
    party.summoned_party_count = saved.summoned_party_count;
    party.gathering = false;

    Value living;
    if (file_exists(root_ + "perma.save")) runsafe([&] { living = load_table(root_ + "perma.save").names["living"]; });
    for (const EntityRef& member : std::exchange(saved.members, {})) {
      if (living.is_table() && !living.has(member->character->unique_id)) continue;
      party.insert_member(member);
      game().map.insert(member);
      update_light(game(), *member);
    }
  }

  void rebuild_awareness() {
    for (const RestoredParty& restored : std::exchange(restored_, {})) build_party_awareness(game(), restored);
  }

  void load_minimap() {
    runsafe([&] { game().host.minimap.load(read_file(getfile("minimap.save"))); });
  }

  void hand_control_to_leader() {
    game().host.light.reset();
    if (const EntityRef leader = game().main_party.leader()) {
      game().env.set_actor(*leader);
    } else {
      game().host.camera.center_on({0, 0});
    }
  }

  std::string root_;
  std::optional<std::string> snapshot_;

 private:
  std::vector<RestoredParty> restored_;
};

class LoadAction : public Loader {
 public:
  /// Only the world is read when there is something to go on with.
  LoadAction(Game& game, std::string root, std::function<void(std::vector<Point>)> then = {})
      : Loader{game, "load", "Loading...", std::move(root)}, then_{std::move(then)} {}

 private:
  void work() override {
    game().world_wiped = false;
    game().frontend().hide_hud();
    hold(time_to_show_loading);
    if (folder_exists(root_ + "snapshot/")) snapshot_ = root_ + "snapshot/";
    load_world();
    update("NPC's");
    load_creature_parties();
    if (then_) {
      rebuild_awareness();
      starting_points_ =
          decode<std::vector<Point>>(load_table(getfile("starting_points.save")).names["starting_points"]);
      require(std::ssize(starting_points_) >= game().main_party.size(), "the world has too few starting points");
    } else {
      load_heroes();
    }
    game().audio.load_songs();
    game().host.sound.fade_out_music();
    game().archiver.init_blocks(then_ ? Touched::Yes : Touched::No);
  }

  void load_world() {
    clear_world(game());
    update("World");
    const Value ground = load_table(root_ + "world.save").names;
    require(ground.has("e") || ground.has("environment"), "world.save is incomplete");
    load_map(game(), ground, game().map, saved_area(ground).origin());

    update("Entities");
    runsafe([&] {
      const Value base = load_table(root_ + "base.save").names;
      for (const EntityRef& wall : load_layers(game(), base, Layer::Wall, Layer::Wall, quick_unarchive_entity)) {
        game().map.insert(wall);
      }
    });
    // The blocks of a snapshot come first and stand in for the root's.
    std::set<std::string> from_snapshot;
    if (snapshot_) {
      game().log.line("Loading snapshot...");
      for (const std::string& name : list_files(*snapshot_)) {
        if (!contains(name, "block")) continue;
        game().log.line("Snapshot {}...", name);
        load_block_file(*snapshot_ + name);
        from_snapshot.insert(name);
      }
    }
    game().archiver.init_blocks(Touched::Yes);
    for (const Point block : game().archiver.get_touched()) {
      game().log.line("Loading block ({}, {})...", block.x + 1, block.y + 1);
      const std::string name = name_for_block_file(block);
      if (!from_snapshot.contains(name)) load_block_file(root_ + name);
    }
  }

  /// Those of a snapshot first, standing in for the root's.
  void load_creature_parties() {
    std::set<std::string> from_snapshot;
    if (snapshot_) {
      for (const std::string& name : list_files(*snapshot_)) {
        if (!is_party_file(name)) continue;
        from_snapshot.insert(name);
        load_creature_party(*snapshot_, name);
      }
    }
    for (const std::string& name : list_files(root_)) {
      if (is_party_file(name) && !from_snapshot.contains(name)) load_creature_party(root_, name);
    }
  }

  void load_heroes() {
    update("Characters");
    become_main_party(*read_main_party());
    rebuild_awareness();
    update("Game status");
    load_misc(game(), read_game_status());
    load_minimap();
    game().host.minimap.shown = true;
    game().frontend().load_options();
  }

  void succeeded() override {
    game().IsInGame = true;
    game().frontend().show_hud();
    if (then_) {
      then_(std::move(starting_points_));
    } else {
      hand_control_to_leader();
      pause();
    }
    game().frontend().ShowMeek();
  }

  void failed() override {
    game().main_party.remove_all();
    clear_world(game());
    game().frontend().show_main_menu();
  }

  std::function<void(std::vector<Point>)> then_;
  std::vector<Point> starting_points_;
};

class ReloadAction : public Loader {
 public:
  explicit ReloadAction(Game& game) : Loader{game, "reload", "Quitting game...", game_folder(game)} {}

 private:
  void work() override {
    const PartyRef saved = read_main_party();
    const Value status = read_game_status();

    Env& env = game().env;
    game().host.minimap.shown = false;
    game().host.text_panes.hide_story();
    // Whatever was still queued when the reload was asked for may have started a fight.
    if (env.combat) env.end_combat();
    pause();
    env.actor = nullptr;
    env.step_frac = 0;
    const std::vector<EntityRef> former_heroes = game().main_party.members;
    become_main_party(*saved);
    introduce_heroes(former_heroes);
    reload_creature_parties();
    for (const Point block : game().archiver.get_touched()) reload_block(block);
    load_minimap();
    game().frontend().load_options();
    load_misc(game(), status);
    env.skip_save_game = false;
    hand_control_to_leader();
    pause();
  }

  void failed() override {
    if (!game().main_party.members.empty()) return;
    game().IsInGame = false;
    game().env.actor = nullptr;
    clear_world(game());
    game().frontend().hide_hud();
    game().frontend().show_main_menu();
  }

  /// The creatures that stay know the heroes who come back, each by its place in the party, as a load would: the
  /// party as it stands after the reload, so that under permadeath the fallen leave no gap.
  void introduce_heroes(const std::vector<EntityRef>& former) {
    const auto& heroes = game().main_party.members;
    for (const auto& [key, party] : game().npc.parties) {
      for (const EntityRef& creature : party->members) {
        if (!creature->ai) continue;
        for (Acquaintance& known : creature->ai->awareness) {
          const EntityRef hero = known.creature.lock();
          const auto index =
              hero ? array_index_of(former, [&](const EntityRef& each) { return each == hero; }) : std::nullopt;
          if (index && *index < std::ssize(heroes)) known.creature = heroes[static_cast<std::size_t>(*index)];
        }
      }
    }
  }

  void reload_creature_parties() {
    for (const PartyRef& party : std::exchange(game().npc.unlisted, {})) remove_party_from_world(game(), *party);
    for (const auto& [key, party] : std::map{game().npc.parties}) {
      if (party->touched == Touched::No) continue;
      remove_party_from_world(game(), *party);
      game().npc.set(key, nullptr);
      if (file_exists(root_ + key + ".save")) load_creature_party(root_, key + ".save");
    }
    rebuild_awareness();
  }

  void reload_block(Point block) {
    Map& map = game().map;
    for (const Point cell : block_area(block)) {
      for (const auto& entity : map.snapshot(cell)) {
        if (entity->layer() >= Layer::Portal && entity->layer() <= Layer::Item) map.remove(*entity);
      }
    }
    load_block_file(root_ + name_for_block_file(block));
  }
};

bool is_there(const std::string& folder) {
  recover_folder(folder);
  return folder_exists(folder);
}

}  // namespace

bool has_saved_game(const Game& game) { return is_there(game_folder(game)); }

bool has_saved_world(const Game& game) { return is_there(world_folder(game)); }

void LoadGame(Game& game) {
  game.log.line("Loading game from {}", game_folder(game));
  recover_folder(game_folder(game));
  queue_first(game, std::make_shared<LoadAction>(game, game_folder(game)));
}

void load_world_only(Game& game, std::function<void(std::vector<Point>)> then) {
  const std::string shipped = game.host.platform.application_folder + "world/";
  const std::string root = !has_saved_world(game) && folder_exists(shipped) ? shipped : world_folder(game);
  queue_last(game, std::make_shared<LoadAction>(game, root, std::move(then)));
}

void ReloadGame(Game& game) {
  game.env.skip_save_game = true;
  game.env.end_combat();
  if (game.world_wiped) return queue_last(game, std::make_shared<LoadAction>(game, game_folder(game)));
  queue_last(game, std::make_shared<ReloadAction>(game));
}

}  // namespace tarnwick
