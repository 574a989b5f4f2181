#include "game/persistence/staged_files.h"

#include "host/files/disk.h"

namespace tarnwick {
namespace {

/// "game/" with "_new" is "game_new".
std::string sibling(const std::string& folder, std::string_view ending) {
  return folder.substr(0, folder.size() - 1).append(ending);
}

}  // namespace

void StagedFiles::update_folder() const {
  const auto temporary = [&](const std::string& name) {
    return (folder_ + name.substr(0, name.rfind('.'))).append(temporary_ending);
  };
  for (const auto& [name, text] : files_) write_file(temporary(name), text);
  for (const auto& [name, text] : files_) move_file(temporary(name), folder_ + name);
  for (const std::string& name : removed_) delete_file(folder_ + name);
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
}

}  // namespace tarnwick
