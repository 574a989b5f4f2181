/*
 * Writes entities out as text files, opens them in a text editor and loads saved changes back into
 * the running game. open_folder has to come before the first file is written. From then on inspect
 * gets a path from temp_file and starts an editor on it, while a change reported by the watch runs
 * through file_changed to read_back. The map from path to entity joins the two directions.
 */
#include "ui/editor/entity_files.h"

#include <cstdlib>

#include "game/base/entity.h"
#include "game/base/game.h"
#include "game/persistence/entity_archive.h"
#include "host/files/files.h"
#include "host/host.h"
#include "util/entity_text.h"
#include "util/error.h"
#include "util/save_text.h"
#include "util/text.h"

namespace tarnwick {
namespace {

EntityTextOptions text_options() {
  return {{"party", "actions", "follower", "placeholder", "holder", "wielder", "long_info", "space", "record", "temp"},
          {{"no_equip",
            "Contains the name of equipment slots the character is *not* allowed to equip associated with a boolean "
            "flag. For instance, a troll cannot wear armour, so this table would contain 'body = true,'."},
           {"inventory", "Contains either names, or generation codes for unequipped items the character has."}}};
}

/// `command_line` may carry options, as in "code --wait". The path stays one argument, whatever is in it.
bool try_to_open(const Log& log, std::string_view command_line, const std::string& path) {
  // Repeated blanks leave empty parts, which are dropped. An empty command counts as a failure, so
  // the caller goes on to the next one.
  std::vector<std::string> arguments = split(command_line, ' ');
  std::erase(arguments, "");
  if (arguments.empty()) return false;
  arguments.push_back(path);
  try {
    // A program that starts but ends with another code than 0 counts as not opened, too.
    return run_program(arguments) == 0;
  } catch (const Error& error) {
    log.line("{}", error.what());
    return false;
  }
}

}  // namespace

std::optional<std::string> EntityFiles::temp_file(const EntityRef& entity) {
  // An entity keeps its first file, which may by now be behind its state in the game.
  for (const auto& [path, owner] : temp_files_) {
    if (owner == entity) return path;
  }
  const Value archive = archive_entity(game_, *entity);
  if (archive.is_nil()) return std::nullopt;
  require(!temp_dir_.empty(), "The folder for entity files is not open.");
  // Entries are never erased, so the count gives an unused number: table0000.lua, then
  // table0001.lua.
  const std::string path = fmt::format("{}table{:04}.lua", temp_dir_, temp_files_.size());
  // Edits still waiting are delivered now; the poll after the writing would swallow them along
  // with our own change.
  game_.host.files.poll_watches();
  write_file(path, "return " + archived_entity(archive["E"], text_options()));
  // Our own writing is no edit, so the watch gets to see it while nobody listens.
  writing_ = true;
  game_.host.files.poll_watches();
  writing_ = false;
  temp_files_[path] = entity;
  return path;
}

void EntityFiles::inspect(const EntityRef& entity) {
  const auto path = temp_file(entity);
  if (!path) return;
  const char* visual = std::getenv("VISUAL");
  // An unset VISUAL becomes an empty command, which try_to_open turns down.
  for (const char* editor : {command.c_str(), visual ? visual : "", "xdg-open"}) {
    if (!try_to_open(game_.log, editor, *path)) continue;
    // An editor that waits until it is closed has left the file saved.
    game_.host.files.poll_watches();
    return;
  }
  fail(fmt::format("No text editor could be started. Set @VISUAL@ to one, or open this file yourself: {}", *path));
}

void EntityFiles::open_folder() {
  Files& files = game_.host.files;
  temp_dir_ = files.temporary_folder();
  // The path is joined just as in temp_file, so that it matches the key in the map. The folder's
  // text has to bring its own closing separator.
  files.watch(temp_dir_, [this](const std::string& name, FileChange change) {
    if (!writing_) file_changed(temp_dir_ + name, change);
  });
  game_.log.line("Editing temporaries in {}", temp_dir_);
}

void EntityFiles::file_changed(const std::string& path, FileChange change) {
  game_.log.line("File changed! {} {}", path, name_of(change));
  if (change != FileChange::Modified) return;
  const auto found = temp_files_.find(path);
  if (found == temp_files_.end()) return game_.log.line("WARNING! No entity found for file {}", path);
  read_back(path, *found->second);
}

void EntityFiles::read_back(const std::string& path, Entity& entity) {
  // A mistake in the edited text ends in the log instead of an exception out of the watch, and the
  // next save is read again.
  try {
    const bool updated = unarchive_entity_data(game_, entity, read_save_text(read_file(path), path).result);
    game_.log.line("{}", updated ? "Entity updated from file!" : "Error updating entity from file.");
  } catch (const std::exception& error) {
    game_.log.line("Unarchiver.load_table unable to run file '{}'.", path);
    game_.log.line("{}", error.what());
  }
}

}  // namespace tarnwick
