#include "game/persistence/staged_files.h"

#include "host/files/disk.h"
#include "util/text.h"

namespace tarnwick {
namespace {

/// "game/" with "_new" is "game_new".
std::string sibling(const std::string& folder, std::string_view ending) {
  return folder.substr(0, folder.size() - 1).append(ending);
}

/// Lists what an update still has to do, a line for each file.
constexpr std::string_view moves_file = "moves.save";
constexpr std::string_view move_word = "move ";
constexpr std::string_view delete_word = "delete ";

/// "party.save" waits as "party_temp.save".
std::string temporary_name(const std::string& folder, const std::string& name) {
  return (folder + name.substr(0, name.rfind('.'))).append(temporary_ending);
}

/// Moves in what still waits under its temporary name, and deletes what the save has given up.
void finish_moves(const std::string& folder) {
  const std::string list = folder + std::string{moves_file};
  const auto moves = try_read_file(list);
  if (!moves) return;
  for (const std::string& line : split(*moves, '\n')) {
    if (line.starts_with(move_word)) {
      const std::string name = line.substr(move_word.size());
      const std::string waiting = temporary_name(folder, name);
      if (file_exists(waiting)) move_file(waiting, folder + name);
    } else if (line.starts_with(delete_word)) {
      delete_file(folder + line.substr(delete_word.size()));
    }
  }
  delete_file(list);
}

/// A write or a save that was killed part way leaves files that nothing will move in.
void sweep_leftovers(const std::string& folder) {
  for (const std::string& name : list_files(folder, ".writing-")) {
    if (name.starts_with(".writing-")) delete_file(folder + name);
  }
  for (const std::string& name : list_files(folder, temporary_ending)) {
    if (name.ends_with(temporary_ending)) delete_file(folder + name);
  }
}

}  // namespace

void StagedFiles::update_folder() const {
  std::string moves;
  for (const auto& [name, text] : files_) {
    write_file(temporary_name(folder_, name), text);
    moves.append(move_word).append(name) += '\n';
  }
  for (const std::string& name : removed_) moves.append(delete_word).append(name) += '\n';
  // Once the list is on the disk the save is made: should the moves be cut off, the next run finishes them.
  write_file(folder_ + std::string{moves_file}, moves);
  finish_moves(folder_);
}

void StagedFiles::replace_folder() const {
  const std::string fresh = sibling(folder_, "_new");
  const std::string old = sibling(folder_, "_old");
  recover_folder(folder_);
  delete_folder(fresh);
  create_folder(fresh);
  for (const auto& [name, text] : files_) write_file(as_folder(fresh) + name, text);

  delete_folder(old);
  if (folder_exists(folder_)) move_file(sibling(folder_, ""), old);
  move_file(fresh, sibling(folder_, ""));
  delete_folder(old);
}

void recover_folder(const std::string& folder) {
  if (!folder_exists(folder) && folder_exists(sibling(folder, "_old"))) {
    move_file(sibling(folder, "_old"), sibling(folder, ""));
  }
  if (!folder_exists(folder)) return;
  finish_moves(folder);
  sweep_leftovers(folder);
}

}  // namespace tarnwick
