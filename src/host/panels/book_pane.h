#pragma once

#include <string>
#include <vector>

#include "host/panels/host_pane.h"

namespace tarnwick {

/// A text on the pages of a book, one page at a time.
class BookPane final : public HostPane {
 public:
  explicit BookPane(Panels& panels) : HostPane{panels}, panels_{panels} {}

  void show(std::string text);
  void hide();
  /// Turns the page, or closes the book after its last.
  void tap();
  const std::string& text() const { return text_; }

  void draw(Drawing& drawing) override;
  bool click_end(Point point) override;

 private:
  std::string footer() const;

  Panels& panels_;
  std::string text_;
  std::vector<std::string> pages_;
  std::size_t page_ = 0;
};

}  // namespace tarnwick
