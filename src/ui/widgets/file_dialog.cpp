/*
 * Lets the player walk through the folders below a root and hands the chosen path to a callback.
 * open() stores the callback and lists the root, browse() fills `entries_` for one folder, and
 * show_page() rebuilds the widgets from that list for each page. A press on an entry goes to
 * choose(), which either browses again or ends in finish(); cancelling gives finish() an empty
 * path.
 */
#include "ui/widgets/file_dialog.h"

#include <algorithm>
#include <utility>

#include "host/files/disk.h"
#include "ui/widgets/button.h"

namespace tarnwick {
namespace {

constexpr int margin = 14;
constexpr int gap = 2;
constexpr Size row{322, 22};
constexpr int row_pitch = row.h + gap;
constexpr int rows_per_page = 14;
constexpr int footer_top = margin + (rows_per_page + 1) * row_pitch + 3 * gap;
constexpr int footer_height = 28;
constexpr int most_characters = 44;
constexpr std::string_view parent_entry = "../";

/// The end of a name tells it from its neighbours.
std::string shortened(const std::string& name) {
  constexpr std::string_view dots = "...";
  if (name.size() <= most_characters) return name;
  // Of 50 characters the first 9 go, and the 41 left make 44 with the dots.
  return std::string{dots}.append(name, name.size() - most_characters + dots.size());
}

}  // namespace

FileDialog::FileDialog(Ui& ui) : Control{ui} {
  modal = true;
  // Hidden before set_view(), because the new panel takes its visibility from the control.
  set_visible(false);
  set_view();
  set_size({row.w + 2 * margin, footer_top + footer_height + margin});
  center_on_screen();
}

void FileDialog::open(const std::string& root, Callback on_done) {
  root_ = as_folder(root);
  on_done_ = std::move(on_done);
  browse("");
  show();
}

void FileDialog::browse(std::string folder) {
  folder_ = std::move(folder);
  entries_.clear();
  if (!folder_.empty()) entries_.emplace_back(parent_entry);
  for (const std::string& name : list_folders(root_ + folder_)) entries_.push_back(as_folder(name));
  for (const std::string& name : list_files(root_ + folder_)) entries_.push_back(name);
  show_page(0);
}

void FileDialog::show_page(int page) {
  remove_all_children();
  const auto title =
      add<Label>(folder_.empty() ? "open a file" : shortened(folder_), Rect{margin, margin, row.w, row.h});
  title->borderless = true;
  title->text_color = palette::highlight;

  const int first = page * rows_per_page;
  const int count = std::min(rows_per_page, static_cast<int>(entries_.size()) - first);
  for (int line = 0; line < count; ++line) {
    const std::string& entry = entries_[first + line];
    const Rect frame{margin, margin + (line + 1) * row_pitch, row.w, row.h};
    add<Button>(
        shortened(entry), [this, entry] { choose(entry); }, frame)
        ->align = Align::Left;
  }
  add_footer(page);
}

void FileDialog::add_footer(int page) {
  const auto place = [](int column) {
    constexpr int pitch = (row.w + gap) / 3;
    return Rect{margin + column * pitch, footer_top, pitch - gap, footer_height};
  };
  const bool has_more = (page + 1) * rows_per_page < std::ssize(entries_);
  add<Button>(
      "previous", [this, page] { show_page(page - 1); }, place(0))
      ->set_enabled(page > 0);
  add<Button>(
      "cancel", [this] { finish(""); }, place(1));
  add<Button>(
      "next", [this, page] { show_page(page + 1); }, place(2))
      ->set_enabled(has_more);
}

void FileDialog::choose(const std::string& entry) {
  // The parent entry ends in a slash too, so it is tested first. From "a/b/" the search skips the
  // last slash and leaves "a/"; from "a/" it finds none, and npos + 1 is 0, which gives the root.
  if (entry == parent_entry) return browse(folder_.substr(0, folder_.rfind('/', folder_.size() - 2) + 1));
  if (entry.ends_with('/')) return browse(folder_ + entry);
  finish(root_ + folder_ + entry);
}

void FileDialog::finish(const std::string& path) {
  hide();
  // The callback is taken out before it runs, so it can call open() again without its new callback
  // being cleared.
  if (const Callback on_done = std::exchange(on_done_, {})) on_done(path);
}

void FileDialog::draw(Drawing& drawing) {
  drawing.leather(frame());
  Control::draw(drawing);
}

bool FileDialog::click(Point point) {
  Control::click(point);
  return true;
}

}  // namespace tarnwick
