/*
 * Holds the table of themes from which rooms are furnished, as one list that is built on the first
 * call of themes(). Three small helpers turn the stem of an ident into the pair that a WallFitting
 * needs, one for the left wall and one for the top. Fittings that several themes share are
 * constants, which the table copies; the rest are made in place.
 */
#include "themes.h"

namespace tarnwick {
namespace {

// The left wall takes the ident ending in S and the top wall the one ending in W, so "hole" gives
// holeS and holeW. The once flag is not given and stays false, as in the next two helpers.
WallFitting sided(const std::string& stem) { return {stem + "S", stem + "W"}; }
// For idents that end in an axis: "bookcase" gives bookcaseNS for the left wall and bookcaseEW for
// the top one.
WallFitting axed(const std::string& stem) { return {stem + "NS", stem + "EW"}; }
// The same ident serves both walls, with nothing added to it.
WallFitting heaped(const std::string& ident) { return {ident, ident}; }

// These constants are built during static initialisation, so themes() must not be called from the
// initialiser of a global in another source file, where they might not exist yet.
const WallFitting bookcase = axed("bookcase");
const WallFitting cabinet = axed("cabinet");
const WallFitting drawers = axed("drawers");
const WallFitting shelf = sided("wallshelf01");
const WallFitting torch = sided("torchwall01");
const WallFitting candles = sided("candleswall");
const WallFitting lamp = sided("lampwall");
// The only fitting with once set: after one is hung it leaves that room's list, and the others go
// on taking turns.
const WallFitting fireplace{.left = "fireplaceS", .top = "fireplaceW", .once = true};
const WallFitting hole = sided("hole");
const WallFitting curtain = sided("curtainred");
// Spelled out because the numbers differ between the walls, 02 on the left and 01 on the top, so
// no helper could make the pair from one stem. The same goes for the next one.
const WallFitting rack{"wallrack02S", "wallrack01W"};
const WallFitting weapon_rack{"weaponrack04S", "weaponrack03W"};

}  // namespace

// Order and count matter: rooms take themes in turn, so adding or moving one changes which sizes
// the others get. Names become part of file names and must differ. Sketch rows are views and need
// text that outlives the list, as literals do. A centrepiece longer than seven cells never fits,
// since a side of 11 loses two at each end. Repeating an entry gives it more weight, as with the
// library's bookcases. An empty book is a turn without one; 180 rooms make 12 rounds, so a list of
// more than 12 books would never reach its end.
const std::vector<Theme>& themes() {
  // clang-format off
  static const std::vector<Theme> all{
      {.name = "bedroom", .floor = "floor01", .rug = "r",
       .centrepieces = {{".h.", ">T."}, {"h", "T"}, {"c"}},
       .furniture = {{"B", "L"}, {"c"}, {"B", "L"}},
       .fittings = {drawers, candles, sided("pic01"), cabinet, sided("window01"), sided("pic06")},
       .oddments = {"candlestand"},
       .books = {"intro", "", "stones_book01", ""}},
      {.name = "kitchen", .floor = "stone02",
       .centrepieces = {{".v..u", "[=]..", ".^..k"}, {"[=]", ".^."}, {"T", "^"}, {"u"}},
       .furniture = {{"u"}, {"k"}, {"x"}, {"K"}},
       .fittings = {fireplace, shelf, heaped("sacks01"), sided("wallshelf02"), cabinet},
       .oddments = {"lampstand"}},
      {.name = "library", .floor = "floor02", .rug = "g",
       .centrepieces = {{"h...h", "D...d", ".....", "..h..", ".[=]."}, {"h.h", "D.d"}, {"h", "D"}, {"D"}},
       .furniture = {{"d"}, {"c"}},
       .fittings = {bookcase, bookcase, lamp, bookcase, sided("pic07"), bookcase},
       .oddments = {"lampstand", "candlestand"},
       .books = {"orcs_book1", "orcs_book2", "orcs_book3", "stones_book02", "hades01", "quellary_book01"}},
      {.name = "armoury", .floor = "stone01",
       .centrepieces = {{"I...I", "..C..", "I...I"}, {"c.c"}, {"c"}},
       .furniture = {{"c"}, {"x"}, {"N"}},
       .fittings = {weapon_rack, torch, rack, cabinet},
       .oddments = {"torchstand"},
       .books = {"", "", "", "", "", "", "", "shoot_book"}},
      {.name = "store", .floor = "stone03",
       .centrepieces = {{"xX.kk", "x...K", ".....", "K..Xx"}, {"xX.", "..k"}, {"x", "k"}, {"x"}},
       .furniture = {{"K"}, {"X"}, {"c"}, {"k"}, {"x"}},
       .fittings = {heaped("sacks02"), heaped("crates01"), torch, shelf, hole},
       .oddments = {"pebbles01"}},
      {.name = "crypt", .floor = "stone04",
       .centrepieces = {{"f.F.f", ".....", "F.f.F"}, {"f.F", "...", "F.f"}, {"f.F"}, {"F"}},
       .furniture = {{"f"}, {"o"}},
       .fittings = {sided("wallskel"), candles, hole, heaped("web01")},
       .oddments = {"bones01", "skulls", "candlestand", "bones04"},
       .books = {"", "skeletons_book", ""}},
      {.name = "dining_hall", .floor = "floor01", .rug = "r",
       .centrepieces = {{".vvv.", "[===]", ".^^^."}, {".v.", "[=]", ".^."}, {">T<"}, {"T"}},
       .furniture = {{"k"}, {"c"}},
       .fittings = {fireplace, sided("pic09"), cabinet, sided("window02"), candles, sided("pic02")},
       .oddments = {"candlestand", "candlestand"}},
      {.name = "smithy", .floor = "dirtcrusty01",
       .centrepieces = {{"n.*.N", ".....", "..k.."}, {"n.*"}, {"n"}},
       .furniture = {{"k"}, {"c"}, {"X"}},
       .fittings = {fireplace, rack, heaped("crates02"), weapon_rack},
       .oddments = {"torchstand", "pebbles01"}},
      {.name = "shrine", .floor = "brick01", .rug = "r",
       .centrepieces = {{"I.A.I", ".....", "^^.^^", ".....", "^^.^^"}, {"iAi", "...", "^.^"}, {"iai"}, {"A"}},
       .furniture = {{"o"}, {"c"}},
       .fittings = {curtain, sided("candletray"), sided("pic11"), curtain},
       .oddments = {"candlestand"}},
      {.name = "barracks", .floor = "floor03",
       .centrepieces = {{"B.B.B", "L.L.L"}, {"B.B", "L.L"}, {">T"}, {"T"}},
       .furniture = {{"B", "L"}, {"c"}, {"B", "L"}, {"k"}},
       .fittings = {rack, torch, drawers, sided("wallbench")},
       .oddments = {"lampstand"},
       .books = {"", "", "", "", "", "climb_book"}},
      {.name = "laboratory", .floor = "stone02",
       .centrepieces = {{"[=].U", ".....", "u..D."}, {"U.T"}, {"U"}},
       .furniture = {{"D"}, {"c"}, {"u"}},
       .fittings = {shelf, bookcase, candles, sided("wallshelf02"), sided("drain01")},
       .oddments = {"skull", "candlestand"},
       .books = {"", "", "demonica", "", ""}},
      {.name = "chamber", .floor = "floor02", .rug = "g",
       .centrepieces = {{"iEi..", ".Z..h", ".C..d"}, {"Ei", "Z."}, {"h", "d"}, {"C"}},
       .furniture = {{"C"}, {"d"}},
       .fittings = {cabinet, sided("pic05"), lamp, curtain, drawers, sided("pic12")},
       .oddments = {"lampstand"}},
      {.name = "guardroom", .floor = "stone01",
       .centrepieces = {{".v....", ">T<..*", ".^...."}, {".v.", ">T<"}, {">T"}, {"T"}},
       .furniture = {{"k"}, {"c"}, {"x"}},
       .fittings = {torch, weapon_rack, sided("wallbench"), sided("pic03")},
       .oddments = {"torchstand"},
       .books = {"", "", "", "", "pick_pocket_book", ""}},
      {.name = "ruin", .floor = "stone03",
       .centrepieces = {{"I..r.", ".....", ".c..R"}, {"r.c"}, {"c"}},
       .furniture = {{"R"}, {"X"}},
       .fittings = {hole, heaped("web02"), sided("rubbish"), sided("torchwall02"), sided("drain02")},
       .oddments = {"bones03", "pebbles01", "skull", "bones06"}},
      {.name = "treasury", .floor = "brick01", .rug = "r",
       .centrepieces = {{"I...I", ".c.C.", "I...I"}, {"C.c"}, {"C"}},
       .furniture = {{"c"}, {"o"}},
       .fittings = {sided("pic10"), torch, cabinet, sided("pic04")},
       .oddments = {"torchstand"}}};
  // clang-format on
  return all;
}

}  // namespace tarnwick
