/*
 * Turns a name into a palette colour by walking a fixed table from its start to the first equal
 * entry. The table is built at compile time and never changes, so the answer depends on the name
 * alone. A name outside the table gives an empty optional, which leaves the fallback to the
 * caller.
 */
#include "host/view/color.h"

#include <utility>

namespace tarnwick {

// The whole name must be equal, letter case included: "Red" finds nothing, and "button2" is not
// taken for "button".
std::optional<Color> color_named(std::string_view name) {
  using namespace palette;
  // A palette constant can be found by name only if it is entered here. Two spellings may share a
  // colour, as "grey" and "gray" do.
  static constexpr std::pair<std::string_view, Color> colors[] = {{"clear", clear},
                                                                  {"black", black},
                                                                  {"white", white},
                                                                  {"grey", grey},
                                                                  {"gray", grey},
                                                                  {"darkgrey", darkgrey},
                                                                  {"red", red},
                                                                  {"green", green},
                                                                  {"blue", blue},
                                                                  {"yellow", yellow},
                                                                  {"orange", orange},
                                                                  {"purple", purple},
                                                                  {"brown", brown},
                                                                  {"text", text},
                                                                  {"highlight", highlight},
                                                                  {"link", palette::link},
                                                                  {"back", back},
                                                                  {"label", label},
                                                                  {"button", button},
                                                                  {"button_down", button_down},
                                                                  {"button2", button2},
                                                                  {"select", palette::select},
                                                                  {"border", border},
                                                                  {"parchment", parchment},
                                                                  {"ink", ink}};
  for (const auto& [known, color] : colors) {
    if (known == name) return color;
  }
  // Differs from "clear", which is found and has an alpha of 0, so a caller must test the optional
  // and not the alpha.
  return std::nullopt;
}

}  // namespace tarnwick
