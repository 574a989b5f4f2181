/*
 * Bakes small outdoor scenes, drawn as sketches of letters, into the bytes of template files.
 * outdoor_templates() goes through both tables and gives each scene a Plan of its own, which lays
 * the floor, places what the letters stand for and packs the result. The paths it returns are
 * relative to the templates folder, and furnish() writes them out.
 */
#include <fmt/format.h>

#include "plan.h"
#include "rooms.h"

namespace tarnwick {
namespace {

// The name becomes part of the file name, so it must be unique within its table. In a sketch the
// rows run along y and the letters along x, with a dot for bare floor. All rows need the length of
// the first, which sets the width.
struct Scene {
  std::string_view name;
  std::string_view floor;
  Sketch sketch;
};

// clang-format off
const Scene stairs[] = {
    {"plain", "stone01", {"...",
                          ".S.",
                          "..."}},
    {"torchlit", "stone02", {"t.t",
                             ".S.",
                             "..."}},
    {"crumbled", "stone03", {"r..,",
                             ".S..",
                             "....",
                             "b..R"}},
    {"pillared", "brick01", {"I...I",
                             ".....",
                             "..S..",
                             ".....",
                             "I...I"}},
    {"gate", "stone04", {".....",
                         ".#@#.",
                         ".t.t.",
                         ".....",
                         "....."}},
    {"barrow", "dirtcrusty01", {"g....G",
                                "..s...",
                                "..S...",
                                "......",
                                "....b.",
                                "G....g"}},
    {"temple", "stone02", {"I.I.I.r",
                           ".......",
                           "I.t.t.I",
                           "...S...",
                           "R.....I",
                           "....,..",
                           "I.I.r.I"}}};

// Each scene above has one way down, an `S` or, in "gate", an `@`; these have none and are mere
// scenery.
const Scene decorators[] = {
    {"boxes01", "dirt01", {"xX.",
                           "x..",
                           "..k"}},
    {"deadtrees01", "dirt01", {"y..",
                               "..j",
                               ".w."}},
    {"deadtrees02", "dirt01", {"..Y",
                               "b..",
                               "..p"}},
    {"deadtrees03", "dirt01", {"p.j",
                               "...",
                               ".y."}},
    {"ruins01", "dirt01", {"I.r",
                           ".c.",
                           "R.,"}},
    {"graves01", "dirt01", {"g.G.g",
                            ".....",
                            "G.F.g",
                            "...b.",
                            "g.G.y"}},
    {"stone_circle", "dirt01", {".m.M.",
                                "M...m",
                                "..a..",
                                "m...M",
                                ".M.m."}}};
// clang-format on

std::string file_bytes(Game& game, const Scene& scene) {
  // The plan is exactly as large as the sketch, so drawing from the corner fills it: "graves01"
  // gives 5 by 5 cells. No walls are built round it.
  Plan plan{game, size_of(scene.sketch), scene.floor};
  plan.draw(scene.sketch, {});
  return plan.file_bytes({"forest", "cave"});
}

}  // namespace

// The two kinds differ in folder and in extension: "plain" becomes "stairs/plain.template_export",
// "ruins01" becomes "decorators/ruins01.template". Both folders must exist before the files are
// written, which furnish() sees to.
TemplateFiles outdoor_templates(Game& game) {
  TemplateFiles files;
  for (const Scene& scene : stairs)
    files[fmt::format("stairs/{}.template_export", scene.name)] = file_bytes(game, scene);
  for (const Scene& scene : decorators)
    files[fmt::format("decorators/{}.template", scene.name)] = file_bytes(game, scene);
  return files;
}

}  // namespace tarnwick
