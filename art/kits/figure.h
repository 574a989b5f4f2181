#pragma once

#include <optional>

#include "art/kits/gear.h"
#include "art/model/model.h"

namespace tarnwick::art {

enum class Feet { Flat, Clawed, Hoofed };

/// The proportions of a body, before `size` enlarges it together with all it carries. The default is a man.
struct Build {
  double size = 1;
  /// Heights above the ground.
  double hips = 0.54;
  double shoulders = 0.96;
  /// Half widths.
  double chest = 0.185;
  double belly = 0.14;
  /// Radii.
  double arm = 0.052;
  double leg = 0.066;
  double head = 0.15;
  /// The arms' length, in a man's.
  double reach = 1;
  /// How far the head hangs forward.
  double stoop = 0;
  /// Degrees; a muzzle reads best a little from the side.
  double glance = 0;
  Feet feet = Feet::Flat;
  bool bony = false;

  constexpr Build times(double factor) const {
    Build larger = *this;
    larger.size *= factor;
    return larger;
  }
};

/// What an arm does.
enum class Pose { Rest, Ready, Raised, Low, Planted, Guard, Aim, Cast, Grope };

/// Anything that stands on two legs, dressed step by step. Later clothes go over earlier ones. It looks along +y.
class Figure {
 public:
  /// `head` has radius 1.
  Figure(const Build& build, Material skin, Model head);

  Figure& hat(const Model& headgear);

  Figure& trousers(Material material);
  Figure& boots(Material material = gear::dark_leather);
  Figure& gloves(Material material = gear::dark_leather);
  /// Sleeved and belted, with a short skirt.
  Figure& tunic(Material material);
  Figure& jerkin(Material material = gear::leather);
  Figure& loincloth(Material material);
  Figure& robe(Rgb color, Rgb trim);
  /// A robe that thins to nothing above the ground, and no legs.
  Figure& shroud(Material material);
  Figure& tabard(Rgb color, Rgb device);
  Figure& apron(Material material);
  Figure& baldric(Material material = gear::dark_leather);
  Figure& cape(Rgb color);
  Figure& high_collar(Rgb color);
  Figure& mantle(Material material);
  Figure& pale_belly(Material material);
  Figure& pendant(const Model& jewel);

  Figure& breastplate(Material material);
  Figure& pauldrons(Material material);
  Figure& spiked_pauldrons(Material material);
  /// Armour from neck to toe.
  Figure& plate(Material material);

  Figure& quiver();
  Figure& wings(const Model& wing, double size = 1);
  Figure& tail(Material material, double girth, const Model& tip = {});
  /// Anything else, in the body's own measures.
  Figure& with(const Model& extra);

  /// The right hand is on the left of the picture.
  Figure& right(Model item, Pose pose = Pose::Ready);
  Figure& left(Model item, Pose pose = Pose::Guard);

  /// Turned to face the map's camera.
  Model model() const;

 private:
  struct Hand {
    Model item{};
    Pose pose = Pose::Rest;
  };

  Vec3 shoulder() const;
  Vec3 chest_centre() const;
  double chest_depth() const;
  double waist() const;
  Model trunk(Material material, double padding) const;
  Model skirt(Material material, double drop) const;
  Model flap(Material material, double half_width, double drop) const;
  Model belt(Material material) const;
  Model ribcage() const;
  Model torso() const;
  Model leg(double stride) const;
  Model foot(Vec3 ankle) const;
  Model arm(const Hand& hand) const;
  Model member(Joint from, Joint to, std::optional<Material> cover) const;

  Build build_;
  Material skin_;
  Model head_;
  std::optional<Material> shirt_;
  std::optional<Material> sleeves_;
  std::optional<Material> trousers_;
  std::optional<Material> boots_;
  std::optional<Material> gloves_;
  /// The trim of wide sleeves.
  std::optional<Material> cuffs_;
  bool has_legs_ = true;
  Model markings_;
  Model extras_;
  Hand right_;
  Hand left_;
};

}  // namespace tarnwick::art
