#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "host/files/chunked_file.h"
#include "host/files/disk.h"
#include "host/files/folder_watch.h"

namespace tarnwick {

/// The part of the file service that lasts for a run. Plain reading and writing is in disk.h.
class Files {
 public:
  using WatchCallback = std::function<void(const std::string& name, FileChange change)>;

  explicit Files(std::string resource_folder = ".", std::string data_folder = ".");

  /// Both end in "/".
  const std::string& resource_folder() const { return resource_folder_; }
  const std::string& data_folder() const { return data_folder_; }

  /// The path, ending in "/", of a new folder that lasts as long as this service.
  std::string temporary_folder();

  /// Makes what was written outlast the run, where that takes a step of its own (in a browser). The files are taken
  /// as they are when it is called, so a save that follows may write at once.
  void commit() const;
  void set_commit_hook(std::function<void()> hook) { commit_hook_ = std::move(hook); }

  /// Whether the disk work of a save goes on beside the game, which keeps hearing the player meanwhile. Only on a
  /// real clock: on one that moves by itself alone, the game's time would come to depend on the disk's.
  bool writes_aside() const { return writes_aside_; }
  void set_writing_aside(bool aside) { writes_aside_ = aside; }

  /// The callback is given names without the folder, from within poll_watches.
  void watch(const std::string& folder, WatchCallback callback);
  bool watching() const { return !watches_.empty(); }
  /// To be called a few times a second while `watching`.
  void poll_watches();

 private:
  struct Watch {
    FolderWatch folder;
    WatchCallback callback;
  };

  std::string resource_folder_;
  std::string data_folder_;
  std::deque<TemporaryFolder> temporary_folders_;
  std::function<void()> commit_hook_;
  bool writes_aside_ = false;
  std::deque<Watch> watches_;
};

/// Runs the program named first, looked up on the PATH, with the others as its arguments and no shell between.
/// Waits for it and answers its exit status. Throws Error when it cannot be started.
int run_program(const std::vector<std::string>& arguments);

}  // namespace tarnwick
