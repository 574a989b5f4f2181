/*
 * Finds changes by stamping each file of a folder with its write time and size and comparing the
 * stamps of two looks; the constructor takes the first, so files already there are not reported,
 * and each poll compares a new look with the last.
 */
#include "host/files/folder_watch.h"

#include <filesystem>
#include <utility>

#include "host/files/disk.h"

namespace tarnwick {

std::string_view name_of(FileChange change) {
  switch (change) {
    case FileChange::Created: return "CREATED";
    case FileChange::Modified: return "MODIFIED";
    case FileChange::Deleted: break;
  }
  return "DELETED";
}

FolderWatch::FolderWatch(std::string folder) : folder_(as_folder(std::move(folder))), seen_(look()) {}

std::vector<FolderWatch::Event> FolderWatch::poll() {
  const auto before = std::exchange(seen_, look());
  std::vector<Event> events;
  for (const auto& [name, stamp] : seen_) {
    const auto old = before.find(name);
    const bool is_new = old == before.end();
    if (is_new) events.push_back({name, FileChange::Created});
    // A save that leaves the write time as it was still shows if the size differs.
    if (is_new || old->second != stamp) events.push_back({name, FileChange::Modified});
  }
  for (const auto& [name, stamp] : before) {
    if (!seen_.contains(name)) events.push_back({name, FileChange::Deleted});
  }
  return events;
}

std::map<std::string, FolderWatch::Stamp> FolderWatch::look() const {
  std::map<std::string, Stamp> stamps;
  for (const std::string& name : list_files(folder_)) {
    std::error_code vanished;
    const auto written = std::filesystem::last_write_time(folder_ + name, vanished);
    const auto size = std::filesystem::file_size(folder_ + name, vanished);
    // A file gone before its size is read gets no stamp, so poll reports it as deleted if the last
    // look had it.
    if (!vanished) stamps[name] = {static_cast<std::int64_t>(written.time_since_epoch().count()), size};
  }
  return stamps;
}

}  // namespace tarnwick
