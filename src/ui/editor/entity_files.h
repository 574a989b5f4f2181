#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/base/fwd.h"
#include "host/files/folder_watch.h"

namespace tarnwick {

/// Entities as text files in a watched temporary folder. Saving such a file sets its fields on its entity.
class EntityFiles {
 public:
  explicit EntityFiles(Game& game) : game_{game} {}

  /// The text editor that is tried first.
  std::string command = "/usr/local/bin/subl";

  /// Makes the temporary folder and watches it. Before this, no entity gets a file.
  void open_folder();

  /// The file is written only the first time. Nothing for an entity that is never saved.
  std::optional<std::string> temp_file(const EntityRef& entity);
  /// Waits for the text editor. It is an Error when none can be started.
  void inspect(const EntityRef& entity);

 private:
  void file_changed(const std::string& path, FileChange change);
  void read_back(const std::string& path, Entity& entity);

  Game& game_;
  std::string temp_dir_;
  bool writing_ = false;
  /// By path.
  std::map<std::string, EntityRef> temp_files_;
};

}  // namespace tarnwick
