#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/fwd.h"
#include "game/generators/templates/template_header.h"

namespace tarnwick {

class AreaBlock;
class Log;

struct TemplateEntry {
  TemplateHeader header;
  /// The full path.
  std::string file;
};

/// What is left out does not restrict.
struct TemplateFilter {
  std::optional<Size> minsize;
  std::optional<Size> maxsize;
  std::optional<std::string> terrain;
  std::vector<std::string> tags;
  std::vector<std::string> notags;
};

/// The headers of the room and stair templates.
class Template {
 public:
  std::vector<TemplateEntry> rooms;
  std::vector<TemplateEntry> stairs;

  /// Reads `folder`, usually templates_folder(), and its "stairs/". A header that does not parse is an Error.
  void scan(const Log& log, const std::string& folder);
  bool scanned() const { return scanned_; }

  /// The editor's browser: shows one room on the emptied map, and moves on. Unless `nohigh`, outlines its portals.
  void cycle_templates(Game& game, bool nohigh = false, bool back = false);

 private:
  bool scanned_ = false;
  std::vector<TemplateEntry> cycle_;
  int cycle_index_ = 0;
};

/// Ends in "/". It holds the rooms, and the folders "stairs/", "decorators/" and "custom/".
std::string templates_folder(const Game& game);

/// In list order. The pointers are into `entries`.
std::vector<const TemplateEntry*> matching_templates(const std::vector<TemplateEntry>& entries,
                                                     const TemplateFilter& filter);

/// A missing or damaged file is an Error. Unknown tiles and prototypes are logged and left out.
AreaBlock load_template(Game& game, const std::string& path);

/// Leaves the live map without entities and ground.
void clear_all(Game& game);

}  // namespace tarnwick
