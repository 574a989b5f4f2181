#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ui/editor/palette.h"
#include "ui/widgets/control.h"

namespace tarnwick {

class Editor;

/// The palette: a column of categories, then the groups of one category, then the members of one group.
class ResourceView : public Control {
 public:
  static constexpr int button_size = 36;

  ResourceView(Ui& ui, Editor& editor);

  /// Folds the groups and the members away, or out again.
  void toggle_entity_list();
  /// Makes the buttons of what is open, and fits the panel to them so that the map beside it stays in reach.
  void arrange();
  /// The face of the first category, which the editor paints with until another is chosen.
  void choose_first();

 private:
  struct Entry {
    Paint face;
    bool highlighted;
    std::function<void()> action;
  };

  std::vector<Entry> category_entries();
  std::vector<Entry> group_entries();
  std::vector<Entry> member_entries();
  void add_columns(const std::vector<Entry>& entries);

  void open_category(PaletteCategory& category);
  void open_group(PaletteGroup& group);
  void choose(PaletteGroup& group, std::size_t member);
  void choose(const Paint& paint);

  Editor& editor_;
  std::vector<PaletteCategory> categories_;
  PaletteCategory* category_;
  /// The one whose members are open.
  PaletteGroup* group_ = nullptr;
  std::optional<Paint> selected_;
  bool unfolded_ = false;
};

}  // namespace tarnwick
