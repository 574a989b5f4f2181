#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

enum class FileChange { Created, Modified, Deleted };

/// "CREATED", "MODIFIED" or "DELETED".
std::string_view name_of(FileChange change);

/// Finds out what happened to the files of a folder by comparing one look with the last.
class FolderWatch {
 public:
  struct Event {
    std::string name;
    FileChange change;
  };

  explicit FolderWatch(std::string folder);

  /// A new file is reported as created and then as modified, since it may have been saved over in the meantime.
  std::vector<Event> poll();

 private:
  struct Stamp {
    std::int64_t written;
    std::uintmax_t size;

    friend bool operator==(const Stamp&, const Stamp&) = default;
  };

  std::map<std::string, Stamp> look() const;

  std::string folder_;
  std::map<std::string, Stamp> seen_;
};

}  // namespace tarnwick
