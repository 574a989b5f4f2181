#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "util/geometry.h"

namespace tarnwick {

/// A cell of a template's rim where a door may go.
struct TemplatePortal {
  /// From the template's first cell.
  Point cell;
  /// The wall objects on the two rim cells beside it.
  int numadj = 0;

  friend bool operator==(const TemplatePortal&, const TemplatePortal&) = default;
};

struct TemplateHeader {
  Size size;
  /// The environments it suits: "indoors", "forest" or "cave".
  std::vector<std::string> terrain;
  std::vector<TemplatePortal> portals;
  std::vector<std::string> tags;

  bool offers_door_at(Point cell) const;
};

/// From the text before a template file's marker line. A damaged one is an Error that names `source`.
TemplateHeader read_template_header(std::string_view text, std::string_view source);
std::string template_header_text(const TemplateHeader& header);

}  // namespace tarnwick
