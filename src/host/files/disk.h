#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Whatever fails here throws Error with the path and the reason.

namespace tarnwick {

/// No file is read that is larger than this, far above any the game writes.
inline constexpr std::int64_t largest_file = std::int64_t{256} << 20;

/// A regular file, or a link to one.
bool file_exists(const std::string& path);
bool folder_exists(const std::string& path);
/// Of any kind, a broken link too.
bool anything_at(const std::string& path);

/// Only a regular file (or a link to one) of at most largest_file bytes is read.
std::string read_file(const std::string& path);
/// Nothing when the file is missing or cannot be read.
std::optional<std::string> try_read_file(const std::string& path);
/// Writes under a temporary name, puts the content on the disk and moves that name into place, so a failure leaves
/// the old content. The folder must exist. The new name is on the disk only once sync_folder has been called.
void write_file(const std::string& path, std::string_view bytes);
/// As write_file for each, at the cost of little more than one: all are written before the disk is waited for, which
/// on Linux is once for them all. On a failure, the files before it may be in place.
void write_files(const std::vector<std::pair<std::string, std::string_view>>& files);
/// For files that count for nothing until a mark is put beside them later, as in a folder that is only taken once it
/// is marked whole: each is written under its own name, and when this returns all are on the disk, their names too. On
/// a failure, the files before it may be there, written or not.
void write_new_files(const std::vector<std::pair<std::string, std::string_view>>& files);
/// Makes an empty file, or empties the one there, and leaves it to a later flush of its folder to put it on the disk.
/// Having no content, it is on the disk whole or not at all.
void put_mark(const std::string& path);
/// Puts the names in the folder on the disk: what was moved, written or deleted there outlasts a power cut.
void sync_folder(const std::string& path);
/// Replaces a file that is already at `to`.
void move_file(const std::string& from, const std::string& to);
/// Moves what is at `path` to its name followed by `ending`, or by `ending` and 2, 3 and so on where that is taken, so
/// that nothing put aside before is lost. Gives the new name.
std::string move_aside(const std::string& path, std::string_view ending);
/// False when there was no such file.
bool delete_file(const std::string& path);

/// Also makes the folders above it. It may exist already.
void create_folder(const std::string& path);
/// With all that is in it. It may be missing already.
void delete_folder(const std::string& path);

/// Deletes the unfinished copies that writes cut off by a crash left in the folder (not in the folders within it).
void delete_unfinished_writes(const std::string& folder);

/// The sorted names, without the folder, that contain `filter`. A missing folder holds nothing.
std::vector<std::string> list_files(const std::string& folder, std::string_view filter = {});
std::vector<std::string> list_folders(const std::string& folder);

/// The path, ending in "/".
std::string as_folder(std::string path);

/// A new, empty folder that is deleted with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  /// Ends in "/".
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace tarnwick
