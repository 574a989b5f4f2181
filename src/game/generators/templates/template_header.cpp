/*
 * Converts a template's header to and from save text, the part of the file that can be read
 * without loading the map content. The reader takes the record that the text returns, which is why
 * the writer ends with a return.
 */
#include "game/generators/templates/template_header.h"

#include <fmt/format.h>

#include "game/persistence/codecs.h"
#include "util/lists.h"
#include "util/save_text.h"

namespace tarnwick {
namespace {

using Texts = std::vector<std::string>;

TemplatePortal read_portal(const Value& record) { return {decode<Point>(record), record["numadj"].integer_or(0)}; }

// The portal's coordinates and numadj share one flat record, from which read_portal takes both.
Value portal_record(const TemplatePortal& portal) { return encode(portal.cell).set("numadj", portal.numadj); }

}  // namespace

bool TemplateHeader::offers_door_at(Point cell) const {
  return any_of(portals, [&](const TemplatePortal& portal) { return portal.cell == cell; });
}

TemplateHeader read_template_header(std::string_view text, std::string_view source) {
  const Value record = read_save_text(text, source).result;
  // The size is the one field that must be there. The writer leaves out terrain and portals when
  // they are empty, so a header without them is normal.
  if (!record.is_table() || !record.has("size")) fail(fmt::format("{} has no template header", source));
  return {decode<Size>(record["size"]), decode<Texts>(record["terrain"]),
          transformed_array(record["portals"].items(), read_portal), decode<Texts>(record["tags"])};
}

std::string template_header_text(const TemplateHeader& header) {
  Value record = Value::record({{"size", encode(header.size)}});
  if (!header.terrain.empty()) record.set("terrain", encode(header.terrain));
  if (!header.portals.empty()) record.set("portals", Value::list_of(header.portals, portal_record));
  record.set("tags", encode(header.tags));

  SaveWriter file;
  file.write("local");
  file.save("h", record);
  file.write("return h");
  return file.text();
}

}  // namespace tarnwick
