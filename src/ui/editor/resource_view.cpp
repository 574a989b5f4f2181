/*
 * Shows the palette as up to three blocks of buttons and hands the chosen paint to the editor. A
 * click changes the open category, the open group or the selected paint, and then the buttons are
 * all made anew from that state. The buttons and the view point into the list of categories, so
 * that list must keep its size and place once it is built.
 */
#include "ui/editor/resource_view.h"

#include <algorithm>

#include "game/base/entity.h"
#include "host/host.h"
#include "host/panels/drawing.h"
#include "host/panels/panels.h"
#include "host/view/sprites.h"
#include "ui/editor/editor.h"
#include "ui/ui.h"

namespace tarnwick {
namespace {

/// Below the help text.
constexpr Point top_left{5, 90};
constexpr int spacing = 4;

// A button draws whichever of the three kinds of paint it holds: an entity, a tile, or else a wall
// set.
class PaletteButton : public Control {
 public:
  PaletteButton(Ui& ui, Paint face, bool highlighted, std::function<void()> action)
      : Control{ui}, face_{std::move(face)}, highlighted_{highlighted}, action_{std::move(action)} {}

  void draw(Drawing& drawing) override {
    constexpr int inset = 3;
    const Rect picture = RectInset(frame(), inset, inset);
    drawing.plate(frame(), highlighted_ ? palette::select : palette::label, palette::border);
    if (const auto* entity = std::get_if<EntityRef>(&face_)) return drawing.entity(**entity, picture);
    if (const auto* tile = std::get_if<Tile>(&face_)) return drawing.sprite(tile->sprite, picture);
    drawing.sprite(host().sprites.wall_set(static_cast<int>(std::get<WallSet>(face_))), picture);
  }

  bool click(Point) override {
    // The action may rearrange the view, which removes this button and its own action with it, so
    // a copy is run.
    const auto perform = action_;
    perform();
    return true;
  }

 private:
  Paint face_;
  bool highlighted_;
  std::function<void()> action_;
};

}  // namespace

ResourceView::ResourceView(Ui& ui, Editor& editor)
    : Control{ui}, editor_{editor}, categories_{palette_categories(ui.game)}, category_{&categories_.front()} {}

void ResourceView::toggle_entity_list() {
  unfolded_ = !unfolded_;
  arrange();
}

// The blocks go from left to right, each placed by the width that the earlier ones left. The old
// buttons go first, or the first block would start beside them.
void ResourceView::arrange() {
  remove_all_children();
  size_to_fit();
  add_columns(category_entries());
  if (unfolded_) add_columns(group_entries());
  if (unfolded_ && group_) add_columns(member_entries());
  set_origin(top_left);
}

std::vector<ResourceView::Entry> ResourceView::category_entries() {
  std::vector<Entry> entries;
  for (PaletteCategory& category : categories_) {
    entries.push_back({category.face, &category == category_, [this, &category] { open_category(category); }});
  }
  return entries;
}

std::vector<ResourceView::Entry> ResourceView::group_entries() {
  std::vector<Entry> entries;
  for (PaletteGroup& group : category_->groups) {
    const Paint& face = group.members[group.face];
    // A group is lit while it is open, and also when its face is the selected paint, since
    // choosing a member closes the group.
    entries.push_back({face, &group == group_ || selected_ == face, [this, &group] { open_group(group); }});
  }
  return entries;
}

std::vector<ResourceView::Entry> ResourceView::member_entries() {
  std::vector<Entry> entries;
  for (const Paint& member : group_->members) {
    // The index is the count of entries before this one is added, which is the member's place in
    // the group.
    entries.push_back({member, selected_ == member, [this, index = entries.size()] { choose(*group_, index); }});
  }
  return entries;
}

void ResourceView::add_columns(const std::vector<Entry>& entries) {
  // On a screen 600 high this gives (600 - 90 - 4) / 36 = 14 rows, so entry 14 starts the second
  // column. At least one row is kept, as the count is a divisor below.
  const int rows = std::max(1, (host().panels.screen_size().h - top_left.y - spacing) / button_size);
  const int left = children().empty() ? 0 : frame().w + spacing;
  int index = 0;
  for (const Entry& entry : entries) {
    const Rect place{left + index / rows * button_size, index % rows * button_size, button_size, button_size};
    add<PaletteButton>(entry.face, entry.highlighted, entry.action)->set_frame(place);
    ++index;
  }
  // The next block reads this new width to find its left edge.
  size_to_fit();
}

/// The current category stays as it is: Tab folds it out and in.
void ResourceView::open_category(PaletteCategory& category) {
  if (&category == category_) return;
  category_ = &category;
  // The open group belongs to the category that was left, so it must not stay open.
  group_ = nullptr;
  selected_.reset();
  unfolded_ = true;
  arrange();
}

void ResourceView::open_group(PaletteGroup& group) {
  if (&group == group_) return;
  const Paint& face = group.members[group.face];
  // A group of one entity has nothing to unfold and is chosen at once; a single tile still opens
  // as a list.
  if (group.members.size() == 1 && std::holds_alternative<EntityRef>(face)) return choose(group, 0);
  // The selection survives only if it is the face of the group being opened.
  if (selected_ != face) selected_.reset();
  group_ = &group;
  arrange();
}

void ResourceView::choose_first() {
  choose(categories_.front().face);
  arrange();
}

void ResourceView::choose(PaletteGroup& group, std::size_t member) {
  // The chosen member becomes the face, so the closed group shows it from now on.
  group.face = member;
  group_ = nullptr;
  choose(group.members[member]);
  arrange();
}

void ResourceView::choose(const Paint& paint) {
  selected_ = paint;
  if (const auto* tile = std::get_if<Tile>(&paint)) editor_.select_tile(*tile);
  if (const auto* wall = std::get_if<WallSet>(&paint)) editor_.select_wall(*wall);
  if (const auto* entity = std::get_if<EntityRef>(&paint)) editor_.select_entity(*entity);
}

}  // namespace tarnwick
