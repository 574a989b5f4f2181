#include "game/persistence/staged_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "host/files/disk.h"
#include "util/error.h"
#include "util/lists.h"
#include "util/text.h"

namespace tarnwick {
namespace {

/// The folder that holds "game/".
std::string fs_parent(const std::string& folder) {
  const auto slash = folder.rfind('/', folder.size() - 2);
  return slash == std::string::npos ? "." : folder.substr(0, slash + 1);
}

/// "game/" with "_new" is "game_new".
std::string sibling(const std::string& folder, std::string_view ending) {
  return folder.substr(0, folder.size() - 1).append(ending);
}

/// A replace writes the new folder under this ending, then moves the folder aside under the other.
constexpr std::string_view fresh_ending = "_new";
constexpr std::string_view old_ending = "_old";

/// Lists what an update still has to do, a line for each file. In the new folder of a replace, where it lists nothing,
/// it tells that every file is on the disk.
constexpr std::string_view moves_file = "moves.save";
/// A void list is kept under its name with this ending once it has been told, so that it is told only once and can
/// still be looked at. Each is kept under a name of its own, numbered after the first.
constexpr std::string_view void_ending = ".void";
constexpr std::string_view move_word = "move ";
constexpr std::string_view delete_word = "delete ";

/// "party.save" waits as "party_temp.save".
std::string temporary_name(const std::string& folder, const std::string& name) {
  return (folder + name.substr(0, name.rfind('.'))).append(temporary_ending);
}

/// A name the save itself writes: letters, digits and underscores, then ".save" or ".lua". Nothing else may be in a
/// moves list, so that no list can reach outside its folder.
bool is_saved_name(std::string_view name) {
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return false;
  const auto stem = name.substr(0, dot);
  const auto ending = name.substr(dot);
  return (ending == ".save" || ending == ".lua") &&
         std::all_of(stem.begin(), stem.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

struct Move {
  bool is_delete;
  std::string name;
};

/// Nothing when any line is not one the save writes.
std::optional<std::vector<Move>> read_moves(const std::string& text) {
  std::vector<Move> moves;
  for (const std::string& line : split(text, '\n')) {
    if (line.empty()) continue;
    const bool is_move = line.starts_with(move_word);
    const bool is_delete = line.starts_with(delete_word);
    const std::string name = line.substr(is_move ? move_word.size() : is_delete ? delete_word.size() : 0);
    if (!(is_move || is_delete) || !is_saved_name(name)) return std::nullopt;
    moves.push_back({is_delete, name});
  }
  return moves;
}

/// Moves in what still waits under its temporary name, and deletes what the save has given up. False when the list
/// is void; it then stays as it is and nothing is moved.
bool finish_moves(const std::string& folder) {
  const std::string list = folder + std::string{moves_file};
  if (!anything_at(list)) return true;
  // Nor is a pipe or a folder in its place a list, and the next save could not put its own there.
  if (!file_exists(list)) return false;
  const auto moves = read_moves(read_file(list));
  if (!moves) return false;
  for (const Move& move : *moves) {
    if (move.is_delete) {
      delete_file(folder + move.name);
    } else if (const std::string waiting = temporary_name(folder, move.name); file_exists(waiting)) {
      move_file(waiting, folder + move.name);
    }
  }
  // The moves must be on the disk before the list that would finish them is gone.
  sync_folder(folder);
  delete_file(list);
  return true;
}

/// Only a new folder marked whole may take the folder's place: one without the mark may lack any of its files.
bool is_whole(const std::string& fresh) { return file_exists(as_folder(fresh) + std::string{moves_file}); }

/// Only a list of moves kept aside can name files. Whatever else stood in its place named none.
bool has_void_list(const std::string& folder) {
  const std::string kept = std::string{moves_file}.append(void_ending);
  return any_of(list_files(folder, kept), [&](const std::string& name) { return name.starts_with(kept); });
}

/// A write or a save that was killed part way leaves files that nothing will move in. Beside a void list they stay, as
/// it does: they may be what it would have moved in, and there is no telling which.
void sweep_leftovers(const std::string& folder) {
  if (has_void_list(folder)) return;
  delete_unfinished_writes(folder);
  for (const std::string& name : list_files(folder, temporary_ending)) {
    if (name.ends_with(temporary_ending)) delete_file(folder + name);
  }
}

}  // namespace

void StagedFiles::update_folder() const {
  // A replace that failed once its new folder was whole left the save there, and this update goes on from it. Written
  // into the folder, it would be lost to the next recovery, which puts the whole one in the folder's place.
  if (is_whole(sibling(folder_, fresh_ending))) recover_folder(folder_);
  std::string moves;
  std::vector<std::pair<std::string, std::string_view>> staged;
  for (const auto& [name, text] : files_) {
    staged.emplace_back(temporary_name(folder_, name), text);
    moves.append(move_word).append(name) += '\n';
  }
  for (const std::string& name : removed_) moves.append(delete_word).append(name) += '\n';
  // Once the list is in place the save is made: should the moves be cut off, the next run finishes them. So the files
  // it names must be on the disk before it, and it before the first move. It waits with them, under a name that a
  // save cut off before it was in place leaves for the sweep.
  const std::string list = folder_ + std::string{moves_file};
  const std::string waiting_list = temporary_name(folder_, std::string{moves_file});
  staged.emplace_back(waiting_list, moves);
  write_files(staged);
  sync_folder(folder_);
  move_file(waiting_list, list);
  sync_folder(folder_);
  // The list goes once its moves are on the disk. Were it kept, a later save cut off after it had written some of its
  // files under their temporary names would have them moved in by this list, mixed with this save's.
  require(finish_moves(folder_), "The list of moves is damaged.");
  sweep_leftovers(folder_);
}

void StagedFiles::replace_folder() const {
  const std::string fresh = sibling(folder_, fresh_ending);
  const std::string old = sibling(folder_, old_ending);
  // Leaves neither of the two beside the folder.
  recover_folder(folder_);
  create_folder(fresh);
  std::vector<std::pair<std::string, std::string_view>> staged;
  for (const auto& [name, text] : files_) staged.emplace_back(as_folder(fresh) + name, text);
  // Nothing counts in the new folder before its mark, so its files are written under their own names, and are on
  // the disk, names and all, with one flush.
  write_new_files(staged);
  // Once marked, the new folder is the save: should the moves below be cut off, the next run finishes them. So its
  // files must be on the disk before the mark. The mark itself needs no flush of its own: until the moves below are on
  // the disk, a mark that was lost leaves the old save standing, and after them the folder is the save, marked or not.
  put_mark(as_folder(fresh) + std::string{moves_file});

  if (folder_exists(folder_)) move_file(sibling(folder_, ""), old);
  move_file(fresh, sibling(folder_, ""));
  sync_folder(as_folder(fs_parent(folder_)));
  delete_folder(old);
  // It has nothing left to do. Were the deletion lost, the next run's recovery would find it so and delete it.
  delete_file(folder_ + std::string{moves_file});
}

std::optional<std::string> recover_folder(const std::string& folder) {
  const std::string fresh = sibling(folder, fresh_ending);
  const std::string old = sibling(folder, old_ending);
  const std::string name = sibling(folder, "");
  bool moved = false;
  if (is_whole(fresh)) {
    // A replace cut off once its new folder was whole: whatever stands under the folder's name is older.
    if (folder_exists(folder)) {
      delete_folder(old);
      move_file(name, old);
    }
    move_file(fresh, name);
    moved = true;
  } else if (!folder_exists(folder) && folder_exists(old)) {
    // Cut off before the new folder was known to be whole, the replace never happened.
    move_file(old, name);
    moved = true;
  }
  // The folder, if there is one, is now the finished save. What a replace cut off at any point left beside it is of
  // use to no load: a new folder that was not whole, the old one once the new one had its name. The name must be on
  // the disk before they go, and before the mark in the folder goes: had a power cut kept the mark's deletion and lost
  // the move, the next start would find a new folder no longer marked whole, and delete it.
  if (moved || anything_at(fresh) || anything_at(old)) {
    sync_folder(as_folder(fs_parent(folder)));
    delete_folder(fresh);
    delete_folder(old);
  }
  if (!folder_exists(folder)) return std::nullopt;
  if (!finish_moves(folder)) {
    const std::string aside = move_aside(folder + std::string{moves_file}, void_ending);
    sync_folder(folder);
    return fmt::format("The list of moves {}{} is damaged; nothing of it was done, and it was set aside as {}.", folder,
                       moves_file, aside.substr(folder.size()));
  }
  sweep_leftovers(folder);
  return std::nullopt;
}

}  // namespace tarnwick
