#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/widgets/control.h"

namespace tarnwick {

/// A modal list of folders and files to open one from.
class FileDialog : public Control {
 public:
  /// Given the file's path, or the empty text when the player cancels.
  using Callback = std::function<void(const std::string& path)>;

  /// Bound to a panel of its own, and hidden.
  explicit FileDialog(Ui& ui);

  /// The player can go into the folders below `root`, but not above it.
  void open(const std::string& root, Callback on_done);

  void draw(Drawing& drawing) override;
  bool click(Point point) override;

 private:
  void browse(std::string folder);
  void show_page(int page);
  void add_footer(int page);
  void choose(const std::string& entry);
  void finish(const std::string& path);

  std::string root_;
  /// Below the root: empty, or ending in a slash like the entries that are folders.
  std::string folder_;
  std::vector<std::string> entries_;
  Callback on_done_;
};

}  // namespace tarnwick
