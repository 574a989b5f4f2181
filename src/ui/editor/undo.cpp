/*
 * Keeps a bounded stack of records, dropping the oldest, and folds a stroke into one.
 */
#include "ui/editor/undo.h"

#include <utility>

namespace tarnwick {

void UndoHistory::push_undo(UndoRecord record) {
  if (open_undo_) return open_undo_->push_back(std::move(record));
  undo_stack_.push_back(std::move(record));
  if (undo_stack_.size() > capacity) undo_stack_.pop_front();
}

void UndoHistory::undo() {
  // Closing makes one record of the stroke so far; reopening lets the rest gather.
  if (open_undo_) {
    close_stroke();
    open_stroke();
  }
  if (undo_stack_.empty()) return;
  const UndoRecord newest = std::move(undo_stack_.back());
  undo_stack_.pop_back();
  newest();
}

void UndoHistory::clear() {
  undo_stack_.clear();
  open_undo_.reset();
}

void UndoHistory::close_stroke() {
  // The stroke is emptied first, or push_undo would add the record to it.
  auto stroke = std::exchange(open_undo_, std::nullopt);
  if (!stroke || stroke->empty()) return;
  push_undo([records = std::move(*stroke)] {
    for (const UndoRecord& record : records) record();
  });
}

}  // namespace tarnwick
