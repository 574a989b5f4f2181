#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace tarnwick {

/// Puts back what one change changed.
using UndoRecord = std::function<void()>;

/// The records pushed during a stroke are undone together, first to last. There is no redo.
class UndoHistory {
 public:
  static constexpr std::size_t capacity = 5000;

  void push_undo(UndoRecord record);
  /// In the middle of a stroke, undoes what it has done so far.
  void undo();
  void clear();

  /// Drops the records of a stroke that is still open.
  void open_stroke() { open_undo_.emplace(); }
  void close_stroke();

 private:
  std::deque<UndoRecord> undo_stack_;
  std::optional<std::vector<UndoRecord>> open_undo_;
};

}  // namespace tarnwick
