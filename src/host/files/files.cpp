#include "host/files/files.h"

#include <utility>

namespace tarnwick {

Files::Files(std::string resource_folder, std::string data_folder)
    : resource_folder_(as_folder(std::move(resource_folder))), data_folder_(as_folder(std::move(data_folder))) {}

std::string Files::temporary_folder() { return temporary_folders_.emplace_back().path(); }

void Files::commit() const {
  if (commit_hook_) commit_hook_();
}

void Files::watch(const std::string& folder, WatchCallback callback) {
  watches_.push_back({FolderWatch{folder}, std::move(callback)});
}

void Files::poll_watches() {
  // A callback may add a watch, which a deque's references survive but its iterators do not.
  for (std::size_t i = 0, count = watches_.size(); i < count; ++i) {
    Watch& watch = watches_[i];
    for (const auto& [name, change] : watch.folder.poll()) watch.callback(name, change);
  }
}

}  // namespace tarnwick
