/*
 * Turns the sixteen-slot pool of characters into save text and back. Loading tries the player's
 * file in the data folder and falls back to the one in the resource folder; both go through
 * read_pool, and the characters themselves through the entity archive. load_pool, save_pool and
 * mark_pool_edited log an Error instead of passing it on, so a failed load shows only as an empty
 * optional. A marker file in the data folder records that the pool was edited.
 */
#include "game/persistence/char_pool.h"

#include <fmt/format.h>

#include "game/base/game.h"
#include "game/entities/pc_templates.h"
#include "game/persistence/archiver.h"
#include "game/persistence/entity_archive.h"
#include "game/persistence/world_files.h"
#include "host/files/disk.h"
#include "host/files/files.h"
#include "host/host.h"
#include "util/save_text.h"

namespace tarnwick {
namespace {

// default_pool indexes this by slot, so it needs a name for each place in CharPool, in slot order:
// "orc", at index 4, opens the second row of four.
constexpr std::array default_races{"human",   "dwarf", "halfling", "elf",      "orc",  "minotaur",
                                   "halfelf", "eldar", "halfogre", "troll",    "lynx", "gnome",
                                   "wolf",    "gnoll", "kobold",   "lizardman"};

std::string player_pool_path(const Game& game) { return game.host.files.data_folder() + std::string{pool_file}; }
std::string edit_marker_path(const Game& game) { return game.host.files.data_folder() + "diddelete"; }

CharPool read_pool(Game& game, const std::string& path) {
  const Value archives = load_table(path).names["charpool"];
  require(archives.is_table(), path + " holds no pool");
  CharPool pool;
  // One damaged character makes the whole pool unreadable, so that the next save of the pool does not lose it.
  for (int slot = 1; slot <= std::ssize(pool); ++slot) {
    // Slots count from 1 in the file and from 0 here. A slot missing from the table stays null,
    // and so does one whose prototype is not found.
    if (archives.has(slot)) pool[slot - 1] = unarchive_character(game, archives[slot]);
  }
  return pool;
}

/// A file that cannot be read is put aside, since the next save would write over it; so is whatever else stands in
/// its place, a pipe or a folder. It is told over the main menu, since the pool is read while the screens are built.
std::optional<CharPool> read_player_pool(Game& game) {
  const std::string path = player_pool_path(game);
  // Having no file is not a problem to tell of; load_pool simply goes on to the default pool.
  if (!anything_at(path)) return std::nullopt;
  game.log.line("Trying to load player charpool.");
  std::string problem;
  try {
    return read_pool(game, path);
  } catch (const Error& error) {
    problem = error.what();
  }
  game.log.line("{}", problem);
  std::string kept;
  try {
    kept = fmt::format("the file was set aside as {}", move_aside(path, ".unreadable"));
  } catch (const Error& error) {
    game.log.line("{}", error.what());
    kept = fmt::format("the file could not be set aside ({})", error.what());
  }
  tell_problem(game, fmt::format("Unable to read your characters; {}. The default characters are offered.\n\n{}", kept,
                                 problem));
  return std::nullopt;
}

}  // namespace

EntityRef default_character(Game& game, std::string_view race) {
  return new_character(game, race, game.pc_templates.at(race).stat_defaults);
}

CharPool default_pool(Game& game) {
  CharPool pool;
  for (std::size_t slot = 0; slot < pool.size(); ++slot) pool[slot] = default_character(game, default_races[slot]);
  return pool;
}

std::string pool_text(Game& game, const CharPool& pool) {
  Value archives = Value::table();
  for (int slot = 1; slot <= std::ssize(pool); ++slot) {
    // An empty slot is left out and the others keep their numbers: with only pool[2] filled, the
    // table has the single key 3.
    if (pool[slot - 1]) archives.set(slot, archive_character(game, *pool[slot - 1]));
  }
  SaveWriter file;
  file.save("charpool", archives);
  return file.text();
}

std::optional<CharPool> load_pool(Game& game, bool load_default) {
  try {
    // With `load_default` the player's file is neither read nor set aside.
    if (auto own = load_default ? std::nullopt : read_player_pool(game)) return own;
    game.log.line("Trying to load default charpool.");
    // Also reached when the player's file is missing or unreadable. From here pool_was_edited
    // answers false until the next mark_pool_edited.
    delete_file(edit_marker_path(game));
    return read_pool(game, game.host.files.resource_folder() + std::string{pool_file});
  } catch (const Error& error) {
    game.log.line("Couldn't load character pool: {}", error.what());
    return std::nullopt;
  }
}

void save_pool(Game& game, const CharPool& pool) {
  try {
    // The whole text is built before write_file is called, so a character that cannot be archived
    // leaves the file on disk untouched.
    write_file(player_pool_path(game), pool_text(game, pool));
    game.host.files.commit();
    game.log.line("Saved character pool to {}", player_pool_path(game));
  } catch (const Error& error) {
    game.log.line("Failed to save character pool : {}", error.what());
  }
}

bool pool_was_edited(const Game& game) { return file_exists(edit_marker_path(game)); }

void mark_pool_edited(Game& game) {
  try {
    write_file(edit_marker_path(game), "");
  } catch (const Error& error) {
    game.log.line("{}", error.what());
  }
}

}  // namespace tarnwick
