#pragma once

#include <array>

#include "host/input/key.h"

namespace tarnwick {

enum class Tool { Grab, Select, Draw, Erase, Level };

struct ToolInfo {
  Tool tool;
  /// Its picture is "ui/edit" and this.
  const char* ident;
  Key key;
  const char* short_info;
};

/// In the order of the tool bar.
inline constexpr std::array<ToolInfo, 5> editor_tools{{{Tool::Grab, "grab", Key::S, "@s@elect"},
                                                       {Tool::Select, "select", Key::A, "@a@rea"},
                                                       {Tool::Draw, "draw", Key::D, "@d@raw"},
                                                       {Tool::Erase, "erase", Key::E, "@e@rase"},
                                                       {Tool::Level, "level", Key::H, "@h@eight"}}};

}  // namespace tarnwick
