#include "game/persistence/load_game.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <utility>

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
#include "host/view/floating_text.h"
#include "util/lists.h"
#include "util/text.h"

namespace tarnwick {
namespace {

constexpr int time_to_show_loading = 175;

/// Names the file in an error met while reading it, unless the reader has named it already.
template <class Read>
auto in_file(const std::string& path, Read read) -> decltype(read()) {
  try {
    return read();
  } catch (const Error& error) {
    if (std::string_view{error.what()}.starts_with(path)) throw;
    fail(fmt::format("{}: {}", path, error.what()));
  }
}

/// Heroes saved without ids of their own take their place in the saved party, so that a load and a later reload of
/// the same save tell them apart alike. Answers those that had none.
std::set<const Entity*> identify_by_place(Party& saved) {
  std::set<const Entity*> unnamed;
  std::set<std::string> taken;
  for (const EntityRef& member : saved.members) taken.insert(member->character->unique_id);
  std::set<std::string> given;
  for (int place = 1; const EntityRef& member : saved.members) {
    std::string& id = member->character->unique_id;
    if (id.empty() || given.contains(id)) {
      if (id.empty()) unnamed.insert(member.get());
      int number = place;
      while (taken.contains(std::to_string(number))) number += saved.size();
      id = std::to_string(number);
      taken.insert(id);
    }
    given.insert(id);
    ++place;
  }
  return unnamed;
}

bool is_party_file(const std::string& name) {
  return (contains(name, "enemy") || name.starts_with("summoned_party_")) && name.ends_with(".save") &&
         !name.ends_with(temporary_ending);
}

/// Points a link to one who left at whoever came back in its place, and leaves any other link be. False when nobody
/// came back.
template <class Kind>
bool take_successor(const std::map<std::weak_ptr<Kind>, std::shared_ptr<Kind>, std::owner_less<>>& successors,
                    std::weak_ptr<Kind>& link) {
  const auto found = successors.find(link);
  if (found == successors.end()) return true;
  link = found->second;
  return found->second != nullptr;
}

void remove_party_from_world(Game& game, Party& party) {
  party.deactivate_AI();
  for (const EntityRef& member : party.members) {
    member->light_source = nullptr;
    game.map.remove(*member);
  }
}

/// Finishes a save that was cut off, and sweeps away what it left. What fails here is told once and leaves the menu
/// usable: the folder then stays as it was. Never while a save may be under way, whose new folder it would take for
/// a leftover.
void recover(Game& game, const std::string& folder) {
  std::optional<std::string> problem;
  try {
    problem = recover_folder(folder);
  } catch (const Error& error) {
    problem = fmt::format("Unable to finish the last save.\n\n{}", error.what());
  }
  // A load and a reload look again, and may meet the same.
  if (problem && game.archiver.told_problems.insert(*problem).second) {
    game.log.fault("{}", *problem);
    tell_problem(game, *problem);
  }
}

/// Whether the party takes back the attitudes towards other parties that its file holds. A load from the menu starts
/// them afresh, as the game starts; a reload goes back to the save.
enum class Attitudes { Fresh, AsSaved };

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

  /// The entities of a block file, off the map. The save writes every layer of a block, so a file of the save that
  /// lacks one has lost what it held; nothing in the game writes a snapshot, which may hold what it likes.
  std::vector<EntityRef> read_block_file(const std::string& path, bool of_the_save = true) {
    return in_file(path, [&] {
      const Value names = load_table(path).names;
      for (const Layer layer : block_layers) {
        if (of_the_save && !has_layer(names, layer)) fail(fmt::format("it holds no layer {}", static_cast<int>(layer)));
      }
      return load_layers(game(), names);
    });
  }

  /// Registers nothing yet.
  std::vector<RestoredParty> read_creature_parties(const std::string& folder, const std::string& file) {
    game().log.line("Loading {}{}", folder == root_ ? "" : "snapshot ", file);
    const std::string path = folder + file;
    return in_file(path, [&] {
      const Value parties = load_table(path).result;
      require(parties.is_table(), "it holds no party");
      std::vector<RestoredParty> restored;
      for (const auto& [key, archive] : parties.fields()) {
        require(key.is_text() && is_party_key(key.text()) && key.text() + ".save" == file, "it holds another party");
        restored.push_back(unarchive_party(game(), archive, key.text()));
        require(restored.back().party->size() > 0, "it holds a party of no one");
      }
      return restored;
    });
  }

  void register_creature_parties(std::vector<RestoredParty> parties) {
    for (RestoredParty& restored : parties) {
      Party& party = *restored.party;
      game().npc.set(party.ident, restored.party);
      party.members_as_saved.assign(party.members.begin(), party.members.end());
      for (const EntityRef& member : party.members) game().map.insert(member);
      restored_.push_back(std::move(restored));
    }
  }

  /// Changes nothing yet, so that a reload that fails here leaves the game as it was. With perma.save, only its
  /// living heroes are in the party.
  RestoredParty read_main_party() {
    const std::string path = getfile("party.save");
    std::set<const Entity*> unnamed;
    RestoredParty restored = in_file(path, [&] {
      require(anything_at(path), "Unable to load main party file!");
      const Value archive = load_table(path).result;
      require(archive.is_table(), "Unable to load main party file!");
      RestoredParty read = unarchive_party(game(), archive, "saved");
      require(read.party->size() > 0, "Unable to unarchive main party!");
      unnamed = identify_by_place(*read.party);
      read.party->members_as_saved.assign(read.party->members.begin(), read.party->members.end());
      return read;
    });
    const PartyRef& saved = restored.party;

    const std::string perma = root_ + "perma.save";
    if (!anything_at(perma)) return restored;
    in_file(perma, [&] {
      const SaveFile file = load_table(perma);
      const Value living = file.names["living"];
      require(living.is_table(), "it names no living hero");
      // A list that has lost its last lines would drop the heroes they named, and the next save would make the loss
      // lasting, so the writer ends it with its return line. A list from before heroes had ids has no such end, but it
      // named every hero by the empty id, in a single line, and a list that lost that line names none. A list with ids
      // and no end cannot be told from a cut one, and is refused.
      const bool without_ids = living.fields().size() == 1 && living.has("");
      require(file.result == living || without_ids, "it is cut short");
      std::erase_if(saved->members, [&](const EntityRef& member) {
        return !living.has(member->character->unique_id) && !(unnamed.contains(member.get()) && living.has(""));
      });
      require(!saved->members.empty(), "it names none of the heroes");
    });
    return restored;
  }

  GameStatus read_game_status() {
    const std::string path = getfile("misc.save");
    return in_file(path, [&] {
      Value names = load_table(path).names;
      require(names.has("opts"), "misc.save is incomplete");
      return read_misc(game(), std::move(names));
    });
  }

  /// Taken apart once here, so that a damaged one is refused before anything is changed.
  std::string read_minimap() {
    const std::string path = getfile("minimap.save");
    std::string text = read_file(path);
    in_file(path, [&] { Minimap{game().host.minimap.size()}.load(text); });
    return text;
  }

  /// The party's attitudes are built again along with the creature parties', once all of them are in place: none that
  /// it formed, changed or dropped before stays.
  void become_main_party(const RestoredParty& restored, Attitudes attitudes) {
    // The party that leaves takes its view along: from where it stood, the next change of the light would explore
    // again what it saw since the save, after the minimap is read back.
    game().host.light.forget_view();
    Party& saved = *restored.party;
    Party& party = game().main_party;
    remove_party_from_world(game(), party);
    party.remove_all();
    party.permadeath = saved.permadeath;
    party.last_warp_stone = saved.last_warp_stone;
    party.morale = saved.morale;
    party.mode = saved.mode;
    party.summoned_party_count = saved.summoned_party_count;
    party.gathering = false;
    party.members_as_saved = saved.members_as_saved;
    restored_.push_back({party.ref(), attitudes == Attitudes::AsSaved ? restored.awareness : Value::table()});

    for (const EntityRef& member : std::exchange(saved.members, {})) {
      party.insert_member(member);
      game().map.insert(member);
      update_light(game(), *member);
    }
  }

  void rebuild_awareness() {
    for (const RestoredParty& restored : std::exchange(restored_, {})) build_party_awareness(game(), restored);
  }

  void load_minimap(const std::string& text) {
    in_file(getfile("minimap.save"), [&] { game().host.minimap.load(text); });
  }

  void hand_control_to_leader() {
    Light& light = game().host.light;
    light.reset();
    if (const EntityRef leader = game().main_party.leader()) {
      light.set_view_point(leader->cell());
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
  LoadAction(Game& game, std::string root, std::function<void(std::vector<Point>)> then = {},
             Attitudes attitudes = Attitudes::Fresh)
      : Loader{game, "load", "Loading...", std::move(root)}, then_{std::move(then)}, attitudes_{attitudes} {}

 private:
  /// Every file must be read whole: one that cannot be fails the whole load, which changes no file, so that the next
  /// save cannot make a loss lasting.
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
      const std::string path = getfile("starting_points.save");
      starting_points_ = in_file(path, [&] {
        auto points = decode<std::vector<Point>>(load_table(path).names["starting_points"]);
        require(std::ssize(points) >= game().main_party.size(), "the world has too few starting points");
        return points;
      });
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
    const std::string world = root_ + "world.save";
    in_file(world, [&] {
      const Value ground = load_table(world).names;
      require(ground.has("e") || ground.has("environment"), "world.save is incomplete");
      load_map(game(), ground, game().map, saved_area(ground).origin());
    });

    update("Entities");
    const std::string base = root_ + "base.save";
    const auto walls = in_file(base, [&] {
      const Value names = load_table(base).names;
      // The save writes the layer even where there is no wall, so a file without it has lost what it held.
      require(has_layer(names, Layer::Wall), "it holds no walls");
      return load_layers(game(), names, Layer::Wall, Layer::Wall, quick_unarchive_entity);
    });
    for (const EntityRef& wall : walls) game().map.insert(wall);
    // The blocks of a snapshot come first and stand in for the root's.
    std::set<std::string> from_snapshot;
    if (snapshot_) {
      game().log.line("Loading snapshot...");
      for (const std::string& name : list_files(*snapshot_)) {
        if (!contains(name, "block")) continue;
        game().log.line("Snapshot {}...", name);
        for (const EntityRef& entity : read_block_file(*snapshot_ + name, false)) game().map.insert(entity);
        from_snapshot.insert(name);
      }
    }
    game().archiver.init_blocks(Touched::Yes);
    for (const Point block : game().archiver.get_touched()) {
      game().log.line("Loading block ({}, {})...", block.x + 1, block.y + 1);
      const std::string name = name_for_block_file(block);
      if (from_snapshot.contains(name)) continue;
      for (const EntityRef& entity : read_block_file(root_ + name)) game().map.insert(entity);
    }
  }

  /// Those of a snapshot first, standing in for the root's.
  void load_creature_parties() {
    std::set<std::string> from_snapshot;
    if (snapshot_) {
      for (const std::string& name : list_files(*snapshot_)) {
        if (!is_party_file(name)) continue;
        from_snapshot.insert(name);
        register_creature_parties(read_creature_parties(*snapshot_, name));
      }
    }
    for (const std::string& name : list_files(root_)) {
      if (is_party_file(name) && !from_snapshot.contains(name)) {
        register_creature_parties(read_creature_parties(root_, name));
      }
    }
  }

  void load_heroes() {
    update("Characters");
    const RestoredParty saved = read_main_party();
    update("Game status");
    const GameStatus status = read_game_status();
    const std::string minimap = read_minimap();
    become_main_party(saved, attitudes_);
    rebuild_awareness();
    load_misc(game(), status);
    load_minimap(minimap);
    game().host.minimap.shown = true;
    game().frontend().load_options();
  }

  void succeeded() override {
    game().IsInGame = true;
    game().env.party_fallen = false;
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
  Attitudes attitudes_;
};

class ReloadAction : public Loader {
 public:
  /// `saves_at_fights_end`: whether the ends of fights saved before the reload was asked for.
  ReloadAction(Game& game, bool saves_at_fights_end)
      : Loader{game, "reload", "Quitting game...", game_folder(game)}, saves_at_fights_end_{saves_at_fights_end} {}

 private:
  /// Reads every file before it changes anything, so that a reload that fails leaves the game as it was.
  void work() override {
    // A save of this run may have been cut off while it moved its files in; the reload waited for it in the queue.
    recover(game(), root_);
    const RestoredParty saved = read_main_party();
    const GameStatus status = read_game_status();
    const std::string minimap = read_minimap();
    std::vector<RestoredParty> parties;
    for (const auto& [key, party] : game().npc.parties) {
      if (party->touched == Touched::No || !anything_at(root_ + key + ".save")) continue;
      for (RestoredParty& restored : read_creature_parties(root_, key + ".save"))
        parties.push_back(std::move(restored));
    }
    std::vector<std::pair<Point, std::vector<EntityRef>>> blocks;
    for (const Point block : game().archiver.get_touched()) {
      blocks.emplace_back(block, read_block_file(root_ + name_for_block_file(block)));
    }

    Env& env = game().env;
    game().host.minimap.shown = false;
    // Nothing that the lost run put on the screen stays: no line it told, no word floating over where it was.
    game().host.text_panes.hide_story();
    game().host.text_panes.hide_prompt();
    game().host.floating_text.clear();
    env.forget_spotted();
    // Whatever was still queued when the reload was asked for may have started a fight.
    if (env.combat) env.end_combat();
    pause();
    env.actor = nullptr;
    if (Cursor* cursor = std::exchange(env.actor_cursor, nullptr)) cursor->unset();
    env.step_frac = 0;
    const std::vector<EntityRef> former_heroes =
        combined_arrays(game().main_party.members, game().main_party.left_since_save);
    become_main_party(saved, Attitudes::AsSaved);
    Successors successors;
    heroes_back(former_heroes, successors);
    creatures_back(reload_creature_parties(std::move(parties)), successors);
    reintroduce(successors);
    for (auto& [block, entities] : blocks) reload_block(block, std::move(entities));
    load_minimap(minimap);
    game().frontend().load_options();
    load_misc(game(), status);
    env.skip_save_game = false;
    env.party_fallen = false;
    hand_control_to_leader();
    pause();
  }

  void failed() override {
    if (!game().main_party.members.empty()) {
      // The game is as it was, and after the fall of the last hero the death screen's choice is still to be made.
      // The ends of fights save again where they did before the reload was asked for: after the last death they stay
      // silent until a save, whichever road is chosen.
      if (saves_at_fights_end_) game().env.skip_save_game = false;
      if (game().env.party_fallen) game().frontend().show_death_screen();
      return;
    }
    game().IsInGame = false;
    game().env.actor = nullptr;
    clear_world(game());
    game().frontend().hide_hud();
    game().frontend().show_main_menu();
  }

  /// Who comes back in the place of whom; null for one who does not. Told apart by their links, which still tell
  /// those who have died since and are gone.
  struct Successors {
    std::map<EntityLink, EntityRef, std::owner_less<>> members;
    std::map<std::weak_ptr<Party>, PartyRef, std::owner_less<>> parties;
  };

  /// A hero is found by its id: its place in the party may have changed with a new leader or a death since the save.
  void heroes_back(const std::vector<EntityRef>& former, Successors& successors) {
    for (const EntityRef& hero : former) {
      const EntityRef* back = first(game().main_party.members, [&](const EntityRef& each) {
        return each->character->unique_id == hero->character->unique_id;
      });
      successors.members[hero] = back ? *back : nullptr;
    }
  }

  /// A creature is found by its place in its party's file, as every save names it: those who died since the save
  /// have left their places to those behind them in the live party.
  void creatures_back(const std::map<std::string, PartyRef>& replaced, Successors& successors) {
    for (const auto& [key, old] : replaced) {
      const PartyRef back = game().npc.get(key);
      successors.parties[old] = back;
      for (const EntityRef& member : old->members) successors.members[member] = nullptr;
      for (int place = 0; const EntityLink& member : old->members_as_saved) {
        successors.members[member] = back && place < back->size() ? back->members[place] : nullptr;
        ++place;
      }
    }
  }

  /// The creatures that stay know again each hero and creature that comes back, and forget those who do not.
  void reintroduce(const Successors& successors) {
    std::vector<PartyRef> parties{game().main_party.ref()};
    for (const auto& [key, party] : game().npc.parties) parties.push_back(party);
    for (const PartyRef& party : parties) {
      std::erase_if(party->awareness,
                    [&](Party::Attitude& attitude) { return !take_successor(successors.parties, attitude.towards); });
      for (const EntityRef& creature : party->members) {
        if (!creature->ai) continue;
        std::erase_if(creature->ai->awareness,
                      [&](Acquaintance& known) { return !take_successor(successors.members, known.creature); });
      }
    }
  }

  /// Answers the parties taken out of the world, by key, whether or not they came back.
  std::map<std::string, PartyRef> reload_creature_parties(std::vector<RestoredParty> parties) {
    for (const PartyRef& party : std::exchange(game().npc.unlisted, {})) remove_party_from_world(game(), *party);
    std::map<std::string, PartyRef> replaced;
    for (const auto& [key, party] : std::map{game().npc.parties}) {
      if (party->touched == Touched::No) continue;
      remove_party_from_world(game(), *party);
      game().npc.set(key, nullptr);
      replaced.emplace(key, party);
    }
    register_creature_parties(std::move(parties));
    rebuild_awareness();
    return replaced;
  }

  /// Only the layers that a block file holds are cleared: a creature lying there belongs to a party, which has come
  /// back already or stays as it is, and the heroes too are back in their places by now.
  void reload_block(Point block, std::vector<EntityRef> entities) {
    Map& map = game().map;
    for (const Point cell : block_area(block)) {
      for (const auto& entity : map.snapshot(cell)) {
        if (entity->layer() >= Layer::Portal && entity->layer() <= Layer::Item) map.remove(*entity);
      }
    }
    for (const EntityRef& entity : entities) map.insert(entity);
  }

  bool saves_at_fights_end_;
};

}  // namespace

void recover_saves(Game& game) {
  recover(game, game_folder(game));
  recover(game, world_folder(game));
}

bool has_saved_game(Game& game) { return folder_exists(game_folder(game)); }

bool has_saved_world(Game& game) { return folder_exists(world_folder(game)); }

void LoadGame(Game& game) {
  game.log.line("Loading game from {}", game_folder(game));
  recover(game, game_folder(game));
  queue_first(game, std::make_shared<LoadAction>(game, game_folder(game)));
}

void load_world_only(Game& game, std::function<void(std::vector<Point>)> then) {
  const std::string shipped = game.host.platform.application_folder + "world/";
  const std::string root = !has_saved_world(game) && folder_exists(shipped) ? shipped : world_folder(game);
  queue_last(game, std::make_shared<LoadAction>(game, root, std::move(then)));
}

void ReloadGame(Game& game) {
  const bool saves_at_fights_end = !std::exchange(game.env.skip_save_game, true);
  game.env.end_combat();
  // Only a full load can bring back a wiped world, and it goes back to the save as a reload does.
  if (game.world_wiped) {
    return queue_last(game, std::make_shared<LoadAction>(game, game_folder(game), nullptr, Attitudes::AsSaved));
  }
  queue_last(game, std::make_shared<ReloadAction>(game, saves_at_fights_end));
}

}  // namespace tarnwick
