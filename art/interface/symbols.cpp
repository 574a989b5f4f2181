/*
 * Makes the small interface pictures: action dials, buttons, editor tools and faded equipment
 * slots. The dials are drawn flat on a Sketch, while the rest are models put together from simple
 * solids and the shared kits. Most go through a Shelf, but the empty slots render their model
 * themselves so that they can paste it faintly.
 */
#include "art/catalogue.h"
#include "art/flat/sketch.h"
#include "art/interface/interface.h"
#include "art/items/items.h"
#include "art/kits/headgear.h"
#include "art/kits/weapons.h"
#include "art/spells/emblems.h"

namespace tarnwick::art {
namespace {

using namespace gear;

constexpr Material ivory = plain(0xfff8e8);

Model cog() {
  const Model wheel = cylinder({0, 0, -0.1}, {0, 0, 0.1}, 0.74, ivory).cut(ball({}, 0.34, ivory));
  // Wheel and teeth are made lying flat, because around() sets the copies about the upright axis.
  // Pitching the whole comes last and stands it up to face the viewer.
  return (wheel + box({0.8, 0, 0}, {0.2, 0.17, 0.1}, ivory, 0.04).around(8)).pitched(90);
}

Model question_mark() {
  const Model hook = curve({{{-0.42, 0, 0.5}, 0.15},
                            {{-0.1, 0, 0.88}, 0.16},
                            {{0.42, 0, 0.62}, 0.17},
                            {{0.06, 0, 0.1}, 0.16},
                            {{0, 0, -0.22}, 0.15}},
                           ivory);
  return hook + ball({0, 0, -0.74}, 0.2, ivory);
}

Model stow_sign() {
  // Lists one half from the middle outwards; paired() adds its mirror image.
  const Model tray = limbs({{{0, 0, -0.85}, 0.13}, {{0.85, 0, -0.85}, 0.13}, {{0.85, 0, -0.3}, 0.13}}, ivory).paired();
  return tray + broad_arrow(ivory).rolled(180).scaled(0.75).moved({0, 0, 0.25});
}

Model pawn(Rgb color) {
  return lathe({{0.55, -0.9}, {0.45, -0.1}, {0.18, 0.2}}, gloss(color)) + ball({0, 0, 0.5}, 0.36, plain(0xf0c098));
}

Model changing_places() {
  return pawn(0xd83830).moved({-0.62, 0, 0}) + pawn(0x3870e0).moved({0.62, 0, 0}) +
         broad_arrow(gold).rolled(90).scaled(0.7).moved({0, 0.8, -0.3});
}

Model conjuring_hand() {
  return glove(plain(0xf0c098), cloth(0x5848c8)).rolled(-15) +
         star_plate(4, 0.75, 0.2, glow(0x70d8ff)).moved({0.55, 0.3, 0.75});
}

Model pencil(Material paint, Material lead) {
  // The pieces meet at z = -0.5 with radius 0.19 and at z = -0.85 with radius 0.07. Change such a
  // value on both sides of the joint, or a step appears.
  return cylinder({0, 0, -0.5}, {0, 0, 1}, 0.19, paint) + cone({0, 0, -0.5}, {0, 0, -0.85}, 0.19, 0.07, bone) +
         cone({0, 0, -0.85}, {0, 0, -1.05}, 0.07, 0, lead);
}

Model marquee() {
  // Three dashes at x = -0.72, 0 and 0.72 form one side, and quarter turns supply the other three.
  const Model side = box({-0.72, 0.9, 0}, {0.24, 0.08, 0.06}, ivory).repeated(3, {0.72, 0, 0});
  return side.around(4).pitched(90);
}

/// A dial of which `share` is used up.
Image duration_dial(Rgb color, double share) {
  // Given a size alone, the sketch has its origin in the middle.
  Sketch sketch{{36, 36}};
  sketch.disc({}, 16, {0x18100c});
  sketch.disc({}, 13, {darker(color, 0.7)});
  Path slice = oval({}, {13, 13}, 0, 360 * share);
  // The centre point turns the arc into a wedge: a share of 0.33 spans about 119 degrees. A full
  // circle must do without it, or the outline would run in to the centre and back. At a share of 0
  // there is no area to fill.
  if (share < 1) slice.push_back({});
  if (share > 0) sketch.fill(slice, {color});
  sketch.line(oval({}, {13, 13}), 2.2, {lighter(color)});
  return sketch.image();
}

void add_durations(Catalogue& catalogue) {
  catalogue.picture("actions/free", [] { return duration_dial(0x60d860, 0); });
  catalogue.picture("actions/move", [] { return duration_dial(0x58b0f8, 0.33); });
  catalogue.picture("actions/standard", [] { return duration_dial(0xf8c838, 0.67); });
  catalogue.picture("actions/full", [] { return duration_dial(0xf05840, 1); });
  Shelf{catalogue, "actions/", 36}.add("long", hourglass(gold));
}

void add_buttons(Catalogue& catalogue) {
  Shelf shelf{catalogue, "ui/"};
  // The three ivory signs lie in an upright plane and are seen from the front; the other buttons
  // leave the view to Shelf.
  shelf.add("save", stow_sign(), front_view);
  shelf.add("gear", cog(), front_view);
  shelf.add("help", question_mark(), front_view);
  shelf.add("iconswitch", changing_places());
  shelf.add("iconsolo2", pawn(0xd83830) + torus({0, 0, -0.85}, 0.85, 0.07, gold));
  shelf.add("icongroup2", pawn(0x40a850).moved({-0.8, -0.6, 0.15}) + pawn(0x3870e0).moved({0.7, -0.6, 0.15}) +
                              pawn(0xd83830).moved({0, 0.4, 0}));
  shelf.add("iconcast", conjuring_hand());
  shelf.add("iconwait", hourglass(bronze));
  shelf.add("iconsneak", empty_hood(cloth(0x7880a0), 0xffe880));
  shelf.add("iconreveal", open_eye(0x40b860));
}

void add_editor_tools(Catalogue& catalogue) {
  Shelf shelf{catalogue, "ui/", 64};
  shelf.add_slanted("editdraw", pencil(gloss(0xffc030), plain(0xd83830)), 1);
  // made_of() recolours the whole pencil, so the materials passed in don't matter.
  shelf.add_slanted("editdrawgrey", pencil({}, {}).made_of(plain(0x787878)), 1);
  shelf.add("editgrab", glove(ivory, ivory));
  shelf.add("editselect", marquee(), front_view);
  // The second box adds no shape. It colours the part of the eraser that it overlaps, from z = 0.1
  // upwards, and the lower end stays pink.
  shelf.add_slanted(
      "editerase",
      box({}, {0.42, 0.25, 0.85}, plain(0xf88898), 0.1).painted(box({0, 0, 1}, {1, 1, 0.9}, plain(0x5080d8))), 1);
  // The green top sinks 0.04 into the block and stands out 0.02 all round, which keeps their faces
  // from coinciding.
  shelf.add("editlevel",
            box({}, {0.7, 0.7, 0.3}, plain(0x906038)) + box({0, 0, 0.32}, {0.72, 0.72, 0.06}, plain(0x68b048)) +
                broad_arrow(gold).facing_camera().scaled(0.7).moved({0, 0, 1.1}),
            {});
}

void add_empty_slots(Catalogue& catalogue) {
  const auto add = [&](const std::string& name, const Model& model) {
    // The ghost is a recoloured copy held by the callback. Capturing model by reference would
    // leave it dangling, since the callers pass temporaries that end with the call.
    catalogue.picture("equip/" + name, [ghost = model.made_of(plain(0xb0a490))] {
      Sketch sketch{{72, 72}};
      sketch.paste(render_icon(ghost, shelf_view, 60), {}, 0.35);
      return sketch.image();
    });
  };
  add("cap", skullcap({}, {}));
  add("lanterngrey", lantern({}, {}));
  add("robe", robe(0, 0));
  add("necklace", necklace({}, gem({}, 0.35, 0)));
  add("cloak", cloak(0, 0));
  add("weapon", sword({.width = 0.06}).rolled(45));
  add("armor", cuirass({}));
  add("shield", kite_shield({}, {}));
  add("bow", bow().stretched({1.5, 1.5, 1}).mirrored().rolled(45));
  add("belt", belt({}, square_buckle({})));
  add("gloves", glove({}, {}));
  add("ring", finger_ring({}, gem({}, 0.33, 0)));
  add("boots", boot({}, {}));
}

}  // namespace

void add_symbols(Catalogue& catalogue) {
  add_durations(catalogue);
  add_buttons(catalogue);
  add_editor_tools(catalogue);
  add_empty_slots(catalogue);
}

}  // namespace tarnwick::art
