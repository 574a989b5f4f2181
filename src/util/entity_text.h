#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "util/value.h"

namespace tarnwick {

class Scanner;

/// Both apply at every depth.
struct EntityTextOptions {
  std::set<std::string, std::less<>> left_out;
  /// Comments, by the name of the field they are written above.
  std::map<std::string, std::string, std::less<>> annotations;
};

/// A record as nested text for a person to edit; fields that are false are left out. With "return " before it,
/// read_save_text reads it back. A record that holds itself throws Error.
std::string archived_entity(const Value& record, const EntityTextOptions& options = {});

/// Reads such a record from its opening brace on. As people edit these, the layout is free, and the items of a list
/// need no keys.
Value read_entity_record(Scanner& scanner);

}  // namespace tarnwick
