#pragma once

#include "art/kits/gear.h"
#include "art/model/model.h"

// Every weapon is gripped at the origin and points up +z. Its flat side faces +y and its edge +x. Sizes suit a man.

namespace tarnwick::art {

struct Sword {
  double length = 0.56;
  /// Half the blade's breadth.
  double width = 0.045;
  /// How far the point sweeps back: 0.12 makes a scimitar.
  double sweep = 0;
  /// Half the span of the crossguard.
  double guard = 0.1;
  Material blade = gear::steel;
  Material hilt = gear::gold;
};

struct Hafted {
  double length = 0.55;
  /// Of the head.
  double size = 1;
  Material head = gear::steel;
  Material haft = gear::ash_wood;
};

Model sword(const Sword& style = {});
Model dagger(Material blade = gear::steel, Material hilt = gear::bronze);
Model axe(const Hafted& style = {});
Model double_axe(const Hafted& style = {});
Model war_hammer(const Hafted& style = {});
Model war_pick(const Hafted& style = {});
Model mace(const Hafted& style = {});
Model morning_star(const Hafted& style = {});
Model flail(const Hafted& style = {});
/// The head's material makes the studs.
Model club(const Hafted& style = {});

/// Pole arms and staves reach 0.7 below the grip and `length` above it.
Model spear(const Hafted& style = {});
Model halberd(const Hafted& style = {});
Model trident(const Hafted& style = {});
Model scythe(const Hafted& style = {});
/// `finial` is set on the tip.
Model staff(const Model& finial, Material shaft = gear::ash_wood, double length = 0.6);
/// A glowing stone held in prongs, for the tip of a staff.
Model set_stone(Rgb light, Material prongs = gear::gold);

Model bow(double half_height = 0.45, Material limb_material = gear::ash_wood);
Model crossbow(Material stock = gear::ash_wood, Material prod = gear::steel);

/// Shields are centred on the origin and face +y.
Model round_shield(Material face, Material rim = gear::iron, double radius = 0.2);
Model kite_shield(Material face, Material device, Material rim = gear::steel);
Model tower_shield(Material face, Material rim = gear::iron);

}  // namespace tarnwick::art
