#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarnwick {

/// Ends the name of a file that is written but not yet in place.
inline constexpr std::string_view temporary_ending = "_temp.save";

/// The files of one save. None replaces an older one until all are on the disk, so a full disk costs nothing.
class StagedFiles {
 public:
  /// `folder` ends in "/".
  explicit StagedFiles(std::string folder) : folder_{std::move(folder)} {}

  void add(std::string name, std::string text) { files_.emplace_back(std::move(name), std::move(text)); }
  void remove(std::string name) { removed_.push_back(std::move(name)); }

  /// Keeps the folder's other files, or goes on from the new folder of a replace that failed once it was whole. Once it
  /// has begun to move the new files in, it has either moved them all or left the rest for recover_folder. Then it
  /// sweeps away what an earlier save that was cut off left in the folder.
  void update_folder() const;
  /// Afterwards the folder holds these files only. The new folder is written beside it; once that is whole, a replace
  /// cut off at any point is finished by recover_folder.
  void replace_folder() const;

 private:
  std::string folder_;
  std::vector<std::pair<std::string, std::string>> files_;
  std::vector<std::string> removed_;
};

/// Finishes a replace_folder that was cut off once its new folder was whole, and brings the old folder back if one was
/// cut off before; finishes an update_folder that was cut off while it moved its files in. What a killed write or
/// replace left is deleted, beside the folder as well as in it. A list of moves that names anything but the plain names
/// of a save, or anything but a file in the list's place, is void: nothing of it is done, it is set aside beside the
/// save under a name that no other has taken, and the answer says so. Throws Error when a move or a deletion fails.
std::optional<std::string> recover_folder(const std::string& folder);

}  // namespace tarnwick
