/*
 * Models bookcases, cabinets, shelves, weapon racks and chests, and adds each to the scenery in
 * two directions. They are built facing +y; all but the chests have their back near y = 0 and pass
 * through on_wall before they are added. Crockery, bottles and books come from the props and stand
 * on the origin, so a shelf only has to move them to the top of its board. The racks and chests
 * are driven by tables, one entry to a variant.
 */
#include <fmt/format.h>

#include "art/kits/weapons.h"
#include "art/terrain/compass.h"
#include "art/terrain/parts.h"
#include "art/terrain/props.h"
#include "art/terrain/scenery.h"
#include "art/terrain/walls.h"

namespace tarnwick::art {
namespace {

using namespace stuff;

Model bookcase(bool filled) {
  constexpr int shelves = 4;
  constexpr double pitch = 0.28;
  Model model = block({0.42, 0.14, 0}, {0.05, 0.24, 1.22}, oak).paired() +
                block({0, 0.035, 0}, {0.84, 0.03, 1.2}, toned(walnut, -0.2)) +
                block({0, 0.14, 0.04}, {0.84, 0.23, 0.04}, oak).repeated(shelves, {0, 0, pitch}) +
                block({0, 0.145, 1.18}, {0.94, 0.27, 0.06}, oak);
  // Boards start at z = 0.04 and are 0.04 thick, so their tops are at 0.08, 0.36, 0.64 and 0.92,
  // where the rows are set. The shelf number doubles as the seed, so the rows differ.
  for (int shelf = 0; filled && shelf < shelves; ++shelf)
    model += book_row(0.8, shelf).moved({0, 0.17, 0.08 + pitch * shelf});
  return model;
}

Model cabinet() {
  // The door on the +x side; paired mirrors it. It spans x from 0.015 to 0.365, which leaves a gap
  // of 0.03 between the two, with the knobs beside the gap.
  const Model door = block({0.19, 0.3, 0.12}, {0.35, 0.03, 0.96}, oak) + ball({0.055, 0.33, 0.6}, 0.022, brass) +
                     block({0.2, 0.31, 0.2}, {0.22, 0.03, 0.33}, toned(oak, -0.22), 0.014).repeated(2, {0, 0, 0.47});
  return block({0, 0.16, 0}, {0.82, 0.28, 1.16}, walnut) + door.paired() +
         block({0, 0.17, 1.14}, {0.9, 0.33, 0.07}, oak);
}

Model drawers() {
  // Fronts are 0.16 tall and repeat every 0.19, so 0.03 of the darker body shows between them.
  const Model drawer =
      block({0, 0.3, 0.08}, {0.68, 0.03, 0.16}, oak) + ball({0.18, 0.325, 0.16}, 0.022, brass).paired();
  return block({0, 0.16, 0}, {0.78, 0.28, 0.66}, walnut) + drawer.repeated(3, {0, 0, 0.19}) +
         block({0, 0.17, 0.65}, {0.84, 0.33, 0.04}, oak) + jar(0x6c8cac).moved({-0.2, 0.16, 0.69});
}

Model shelves(const Model& lower, const Model& upper) {
  // The top of the board is at z = 0, so things that stand on the origin rest on it without any
  // lift. The whole shelf is then raised along with its load.
  const Model shelf = block({0, 0.1, -0.035}, {0.82, 0.2, 0.035}, oak) +
                      rod({0.3, 0, -0.15}, {0.3, 0.15, -0.04}, 0.016, walnut).paired();
  const Vec3 forward{0, 0.11, 0};
  return (shelf + lower.moved(forward)).moved({0, 0, 0.6}) + (shelf + upper.moved(forward)).moved({0, 0, 0.96});
}

Model side_by_side(const std::vector<Model>& things, double spacing) {
  Model row;
  // Centres the row on x = 0: four things 0.19 apart go to -0.285, -0.095, 0.095 and 0.285.
  // Dividing by 2.0 makes the sum a double; in whole unsigned numbers the left half would wrap
  // round instead of going negative. An empty list gives an empty row.
  for (std::size_t i = 0; i < things.size(); ++i)
    row += things[i].moved({spacing * (i - (things.size() - 1) / 2.0), 0, 0});
  return row;
}

Model wall_rack(const Model& arms) {
  const Model rail = block({0, 0.02, 0.58}, {0.84, 0.04, 0.09}, walnut) +
                     rod({-0.3, 0, 0.63}, {-0.3, 0.09, 0.65}, 0.014, deal).repeated(4, {0.2, 0, 0});
  // The rails end up at 0.58 and 0.94. Arms are moved 0.08 out from the wall to hang in front of
  // them, and an empty model gives a bare rack.
  return rail.repeated(2, {0, 0, 0.36}) + arms.moved({0, 0.08, 0});
}

Model floor_rack(const Model& arms) {
  return (block({0.4, 0.07, 0}, {0.06, 0.06, 0.8}, walnut) + block({0.4, 0.17, 0}, {0.06, 0.3, 0.07}, walnut))
             .paired() +
         block({0, 0.08, 0.64}, {0.86, 0.05, 0.07}, oak) + block({0, 0.22, 0.04}, {0.8, 0.14, 0.05}, oak) +
         arms.pitched(-8).moved({0, 0.23, 0.08});
}

void add_racks(Scenery& scenery) {
  const auto at_height = [](const Model& model, double z) { return model.moved({0, 0, z}); };
  // Lowering the sword before it is rolled makes it swing about a point 0.27 above its own origin,
  // so the mirrored pair crosses there and not at the hilts.
  const Model crossed_swords = sword({.length = 0.66}).moved({0, 0, -0.27}).rolled(42).paired();
  const Model hung[] = {
      at_height(side_by_side({sword(), sword({.length = 0.66}), sword({.sweep = 0.1})}, 0.25).rolled(180), 1.05),
      at_height(side_by_side({axe(), mace(), war_hammer()}, 0.27), 0.56),
      at_height(crossed_swords + kite_shield(plain(0x983030), gear::gold).moved({0, 0.05, 0}), 0.82)};
  const Model stood[] = {
      at_height(side_by_side({spear(), halberd(), spear(), trident()}, 0.19).scaled(0.85), 0.6),
      at_height(
          side_by_side({sword({.length = 0.66}), sword({.length = 0.66, .width = 0.06}), sword({.length = 0.66})}, 0.23)
              .rolled(180),
          0.72),
      at_height(side_by_side({double_axe({.length = 0.7}), bow(0.42).moved({0, 0, 0.3}), morning_star({.length = 0.7})},
                             0.25),
                0.14)};
  // The two directions of a rack have different numbers, so the names are built here: pair 0 gives
  // 01W and 02S, pair 2 gives 05W and 06S.
  const auto add_pair = [&](const char* kind, int pair, const Model& rack) {
    scenery.add_both(fmt::format("{}0{}W", kind, 2 * pair + 1), fmt::format("{}0{}S", kind, 2 * pair + 2),
                     on_wall(rack), hanging);
  };
  // Both tables must hold three entries, one for each pair.
  for (int pair = 0; pair < 3; ++pair) {
    add_pair("wallrack", pair, wall_rack(hung[pair]));
    add_pair("weaponrack", pair, floor_rack(stood[pair]));
  }
  scenery.add_facing("wallrackempty*", on_wall(wall_rack({})));
}

struct Chest {
  Material boards;
  Material bands;
  /// Of the lid, over half the chest's depth.
  double dome;
  // Scales the finished chest; entries that leave it out keep the normal size.
  double size = 1;
};

// The tub and lid are built about the origin from one body size. An open chest differs only in the
// angle of its lid.
Model chest(const Chest& style, bool open) {
  constexpr Vec3 body{0.6, 0.38, 0.27};
  constexpr double half_depth = body.y / 2;
  const Model straps = block({0.19, 0, 0}, {0.055, body.y + 0.02, body.z}, style.bands).paired() +
                       block({0, 0, body.z - 0.035}, {body.x + 0.02, body.y + 0.02, 0.035}, style.bands);
  const Model tub =
      (block({}, body, style.boards) + straps).cut(block({0, 0, 0.1}, {body.x - 0.07, body.y - 0.07, 1}, oak)) +
      block({0, 0, 0.1}, {body.x - 0.06, body.y - 0.06, 0.08}, darkness) +
      block({0, half_depth + 0.01, 0.15}, {0.09, 0.03, 0.11}, brass) +
      ball({0, half_depth + 0.018, 0.2}, 0.016, darkness);
  // A whole cylinder along x, squashed by the dome and then clipped to its upper half. Half the
  // depth is 0.19, so a dome of 0.4 rises 0.076. The bands lie over the straps of the tub at x =
  // 0.19.
  const Model vault = cylinder({-body.x / 2, 0, 0}, {body.x / 2, 0, 0}, half_depth, style.boards) +
                      cylinder({0.162, 0, 0}, {0.218, 0, 0}, half_depth + 0.012, style.bands).paired();
  const Model lid = vault.stretched({1, 1, style.dome}).clipped(block({}, {1, 1, 1}, oak)) +
                    block({0, 0, -0.004}, {body.x - 0.08, body.y - 0.08, 0.01}, cloth(0x642428));
  // The lid turns about its rear edge. It is moved forward to put that edge on the x axis,
  // pitched, and then moved back and up to the rim. Pitching it in any other place would swing it
  // off the tub.
  return (tub + lid.moved({0, half_depth, 0}).pitched(open ? -100 : 0).moved({0, -half_depth, body.z}))
      .scaled(style.size);
}

void add_chests(Scenery& scenery) {
  const std::pair<std::string, Chest> chests[] = {{"chest02*", {oak, iron, 0.4}},
                                                  {"chest03*", {walnut, steel, 0.85}},
                                                  {"chest06*", {wood(0x842c28), brass, 0.85, 1.22}}};
  for (const auto& [name, style] : chests) {
    scenery.add_running(name, chest(style, false));
    // The "*" is still in the name at this point, so the result reads like "chest02NSopen".
    scenery.add_running(name + "open", chest(style, true));
  }
}

}  // namespace

void add_storage(Scenery& scenery) {
  scenery.add_running("bookcase*", on_wall(bookcase(true)), hanging);
  scenery.add_running("bookcase*empty", on_wall(bookcase(false)), hanging);
  scenery.add_running("cabinet*", on_wall(cabinet()), hanging);
  scenery.add_running("drawers*", on_wall(drawers()), hanging);

  const Model crockery = side_by_side({jar(0xa86c48), jar(0xc8b890), goblet(), jar(0x6c8cac)}, 0.19);
  const Model potions = side_by_side({bottle(0xc84048), bottle(0x48b868), bottle(0xe0b040), bottle(0x5078dc)}, 0.18);
  // The upper shelf holds the same crockery mirrored, so the two rows do not match.
  scenery.add_facing("wallshelf01*", on_wall(shelves(crockery, crockery.mirrored())));
  scenery.add_facing("wallshelf02*", on_wall(shelves(potions, book_row(0.7, 9))));
  add_racks(scenery);
  add_chests(scenery);
}

}  // namespace tarnwick::art
