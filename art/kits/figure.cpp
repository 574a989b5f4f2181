/*
 * Dresses and poses a two-legged body, then assembles it into one Model. The chained setters
 * either store a material that the limbs and torso read later, or add finished geometry to extras_
 * at once, using measures derived from Build. Nothing is put together until model(), which builds
 * torso, arms, legs and head, and applies the overall size and the turn to the camera last. Thus
 * the order of setters matters where two of them write the same material, and not for the limbs
 * drawn from it.
 */
#include "art/kits/figure.h"

#include <utility>

#include "art/kits/beasts.h"

namespace tarnwick::art {
namespace {

/// Elbow and hand are measured from the shoulder, with x outwards. What is held leans outwards by `lean` degrees.
struct Gesture {
  Vec3 elbow;
  Vec3 hand;
  double lean;
};

// Offsets suit an arm of reach 1; Figure::arm multiplies them by the build's reach but leaves the
// lean alone. Low leans by 128 degrees, past the horizontal, so the item points down. Rest falls
// to the default.
Gesture gesture(Pose pose) {
  switch (pose) {
    case Pose::Ready: return {{0.08, 0, -0.19}, {0.17, 0.15, -0.2}, 16};
    case Pose::Raised: return {{0.16, 0.02, -0.04}, {0.21, 0.08, 0.16}, 14};
    case Pose::Low: return {{0.1, -0.02, -0.17}, {0.15, 0.1, -0.3}, 128};
    case Pose::Planted: return {{0.08, 0, -0.18}, {0.19, 0.12, -0.17}, 3};
    case Pose::Guard: return {{0.08, 0, -0.18}, {0.08, 0.17, -0.22}, 0};
    case Pose::Aim: return {{0.12, 0.05, -0.12}, {0.26, 0.14, -0.14}, -6};
    case Pose::Cast: return {{0.11, 0.02, -0.15}, {0.23, 0.13, -0.02}, 0};
    case Pose::Grope: return {{0.14, 0.08, -0.02}, {0.2, 0.24, 0.1}, 0};
    default: return {{0.08, -0.03, -0.18}, {0.09, 0.07, -0.35}, 0};
  }
}

/// Wavy towards the hem, like hanging cloth.
Model folds(Material material, double top, double top_radius, double hem, double hem_radius) {
  // The ridge's centre line lies 0.03 inside the cone. Its radius of 0.02 keeps it hidden at the
  // top, and 0.05 lets it stand out by about 0.02 at the hem. Nine copies are 40 degrees apart, so
  // the turn of 20 puts a gap, not a ridge, at the middle of the front.
  const Model fold = limb({0, top_radius - 0.03, top}, {0, hem_radius - 0.03, hem + 0.04}, 0.02, 0.05, material);
  return cone({0, 0, hem}, {0, 0, top}, hem_radius, top_radius, material) + fold.turned(20).around(9);
}

}  // namespace

Figure::Figure(const Build& build, Material skin, Model head) : build_{build}, skin_{skin}, head_{std::move(head)} {}

// This is the shoulder on the +x side; callers get the other one with paired() or mirrored(). The
// default build gives x = 0.2006 and z = 0.9288.
Vec3 Figure::shoulder() const { return {build_.chest + build_.arm * 0.3, 0, build_.shoulders - build_.arm * 0.6}; }
Vec3 Figure::chest_centre() const { return {0, 0, std::lerp(build_.hips, build_.shoulders, 0.7)}; }
double Figure::chest_depth() const { return build_.chest * 0.74; }
double Figure::waist() const { return build_.hips + 0.06; }

// Padding enlarges each half axis equally, which lets clothes be cut from a slightly larger copy
// of the body: torso() uses 0, straps and aprons 0.016, and the tabard 0.018.
Model Figure::trunk(Material material, double padding) const {
  const double height = build_.shoulders - build_.hips;
  const Vec3 pad{padding, padding, padding};
  return (ellipsoid(chest_centre(), Vec3{build_.chest, chest_depth(), height * 0.4} + pad, material) +
          ellipsoid({0, 0, waist() + 0.03}, Vec3{build_.belly, build_.belly * 0.85, height * 0.4} + pad, material))
      .blended(0.04);
}

Model Figure::skirt(Material material, double drop) const {
  // The hem widens by a fifth of the drop. The default robe drops 0.6, from the waist to the
  // ground, and gets a hem radius of 0.14 + 0.02 + 0.12 = 0.28.
  return folds(material, waist(), build_.belly + 0.005, waist() - drop, build_.belly + 0.02 + drop * 0.2)
      .stretched({1, 0.85, 1});
}

Model Figure::flap(Material material, double half_width, double drop) const {
  // The top edge lies on the origin, so the pitch swings the lower end forward, clear of the
  // flaring skirt, and leaves the edge at the waist. Moving first would swing the whole flap out
  // of place.
  return sheet({{-half_width, 0}, {half_width, 0}, {half_width, -drop * 0.85}, {0, -drop}, {-half_width, -drop * 0.85}},
               0.025, material)
      .pitched(-15)
      .moved({0, build_.belly * 0.85 + 0.025, waist()});
}

Model Figure::belt(Material material) const {
  return torus({0, 0, waist()}, build_.belly + 0.005, 0.028, material).stretched({1, 0.87, 1}) +
         box({0, build_.belly * 0.87 + 0.03, waist()}, {0.032, 0.014, 0.03}, gear::gold, 0.01);
}

Figure& Figure::hat(const Model& headgear) {
  // Joined to the head itself, so headgear is made for a head of radius 1 and shares its later
  // tilt, scaling and position.
  head_ += headgear;
  return *this;
}

Figure& Figure::with(const Model& extra) {
  extras_ += extra;
  return *this;
}

Figure& Figure::trousers(Material material) {
  trousers_ = material;
  // The legs take the stored material when model() runs, but the hips belong to no leg and need
  // their own covering here.
  return with(ellipsoid({0, 0, build_.hips}, {build_.belly + 0.01, build_.belly * 0.87, 0.1}, material));
}

Figure& Figure::boots(Material material) {
  boots_ = material;
  return *this;
}

Figure& Figure::gloves(Material material) {
  gloves_ = material;
  return *this;
}

Figure& Figure::tunic(Material material) {
  // Sets the sleeves too, whereas jerkin changes only the shirt. A jerkin after a tunic therefore
  // keeps the tunic's sleeves.
  shirt_ = sleeves_ = material;
  return with(skirt(material, build_.hips * 0.4) + belt(gear::dark_leather));
}

Figure& Figure::jerkin(Material material) {
  shirt_ = material;
  return with(belt(gear::dark_leather));
}

Figure& Figure::loincloth(Material material) {
  // No shirt is set, so the chest stays bare.
  return with(skirt(material, 0.14) + flap(material, build_.belly * 0.45, build_.hips * 0.55) +
              belt(gear::dark_leather));
}

Figure& Figure::robe(Rgb color, Rgb trim) {
  shirt_ = sleeves_ = cloth(color);
  // arm() reads *sleeves_ whenever cuffs_ is set, so a setter that fills cuffs_ must fill sleeves_
  // as well.
  cuffs_ = cloth(trim);
  has_legs_ = false;
  // A strip on the +y side, from the ground up to z = 2. It goes into markings_ for the torso and
  // is painted on the skirt too, so one unbroken stripe runs from neck to hem.
  const Model placket = box({0, 0.5, 1}, {0.032, 0.5, 1}, *cuffs_);
  markings_ += placket;
  return with(skirt(*shirt_, waist()).painted(placket + box({}, {1, 1, 0.06}, *cuffs_)) +
              belt(cloth(darker(color, 0.55))));
}

Figure& Figure::shroud(Material material) {
  shirt_ = sleeves_ = cuffs_ = material;
  has_legs_ = false;
  Model rags = curve(
      {{{0, 0, waist()}, build_.belly + 0.02}, {{0.03, 0, 0.4}, 0.12}, {{0.16, 0, 0.2}, 0.06}, {{0.32, 0, 0.2}, 0.01}},
      material);
  for (const double side : {-0.12, -0.03, 0.1}) {
    // The squared term gives the rags uneven ends: side -0.12 stops at about z 0.29, -0.03 at 0.21
    // and 0.1 at 0.26.
    rags += curve({{{side * 0.7, 0.05, waist()}, 0.08},
                   {{side * 1.5, 0.09, 0.42}, 0.05},
                   {{side * 1.3 + 0.04, 0.1, 0.2 + side * side * 6}, 0.008}},
                  material);
  }
  return with(rags);
}

Figure& Figure::tabard(Rgb color, Rgb device) {
  const double half_width = build_.chest * 0.55;
  const Model badge = box({}, {0.04, 0.5, 0.04}, plain(device)).rolled(45).moved(chest_centre());
  // The clipping box starts at the waist and reaches to both sides in y, so this makes a front and
  // a back panel. The flap carries on below the waist at the front only.
  return with(trunk(cloth(color), 0.018).clipped(box({0, 0, waist() + 1}, {half_width, 1, 1}, {})).painted(badge) +
              flap(cloth(color), half_width * 0.9, build_.hips * 0.62));
}

Figure& Figure::apron(Material material) {
  // Half the bib's height, since a box takes half extents. By default it is (0.834 + 0.05 - 0.6) /
  // 2 = 0.142, so the bib spans z 0.6 to 0.884. The box covers only y from 0 to 1, which leaves
  // the back open.
  const double bib = (chest_centre().z + 0.05 - waist()) / 2;
  return with(trunk(material, 0.016).clipped(box({0, 0.5, waist() + bib}, {0.1, 0.5, bib}, {})) +
              flap(material, 0.125, build_.hips * 0.7));
}

Figure& Figure::baldric(Material material) {
  // A slanted slab that goes right through the body. Clipping the padded trunk with it leaves a
  // band that follows the chest and the back; the colour comes from the trunk, so the slab needs
  // no material.
  const Model strap = box({}, {0.026, 1, 0.32}, {}).rolled(38).moved(chest_centre() - Vec3{0, 0, 0.03});
  return with(trunk(material, 0.016).clipped(strap));
}

Figure& Figure::cape(Rgb color) {
  const Model drape = folds(cloth(color), build_.shoulders, build_.chest + 0.02, 0.16, build_.chest + 0.22);
  // The box keeps the half with negative y, and the shift back by 0.06 comes after the cut, so the
  // drape hangs behind the body.
  return with(drape.stretched({1, 0.6, 1}).clipped(box({0, -0.5, 1}, {1, 0.5, 1}, {})).moved({0, -0.06, 0}) +
              torus({0, -0.01, build_.shoulders + 0.01}, build_.chest * 0.62, 0.04, cloth(color), {0, 0.3, 1}));
}

Figure& Figure::high_collar(Rgb color) {
  const Model wing = sheet({{0, 0}, {0.14, 0}, {0.3, 0.3}, {0.14, 0.24}, {0, 0.28}}, 0.02, cloth(color));
  return with(wing.turned(18).paired().moved({0, -0.14, build_.shoulders - 0.02}));
}

Figure& Figure::mantle(Material material) {
  const Model roll =
      torus({0, 0, build_.shoulders - 0.02}, build_.chest * 0.85, build_.arm * 1.35, material, {0, 0.25, 1});
  return with(roll.stretched({1.1, 0.8, 1}).roughened(0.014, 0.04));
}

Figure& Figure::pale_belly(Material material) {
  // Markings are painted on by torso(), over a shirt or bare skin. A bony body without a shirt
  // shows its ribs instead and ignores them.
  markings_ += ellipsoid({0, build_.belly, waist() + 0.12}, {build_.belly * 0.75, build_.belly, 0.26}, material);
  return *this;
}

Figure& Figure::pendant(const Model& jewel) {
  const Vec3 at = chest_centre() + Vec3{0, chest_depth() + 0.035, -0.02};
  const Vec3 nape{build_.chest * 0.5, chest_depth() * 0.6, build_.shoulders};
  // The jewel hangs at x = 0, so the two mirrored halves of the chain meet there.
  return with(jewel.moved(at) + limb(at, nape, 0.012, 0.012, gear::gold).paired());
}

Figure& Figure::breastplate(Material material) {
  // Clears earlier markings, such as a robe's stripe or a pale belly, which torso() would
  // otherwise paint across the metal. Sleeves keep their material.
  markings_ = {};
  shirt_ = material;
  const Model gorget = torus({0, 0.01, build_.shoulders}, build_.chest * 0.5, 0.028, material, {0, 0.35, 1});
  const Model lame = torus({0, 0, waist() + 0.055}, build_.belly, 0.017, material).stretched({1, 0.87, 1});
  return with(gorget + lame.repeated(2, {0, 0, 0.05}) + belt(gear::dark_leather));
}

Figure& Figure::pauldrons(Material material) {
  const double radius = build_.arm + 0.042;
  const Model lame = ellipsoid({}, {radius * 1.1, radius, radius * 0.72}, material).rolled(25);
  return with(
      (lame.moved(shoulder() + Vec3{0.005, 0, 0.03}) + lame.scaled(0.85).moved(shoulder() + Vec3{0.04, 0, -0.03}))
          .paired());
}

Figure& Figure::spiked_pauldrons(Material material) {
  // The spike starts at the arm's radius from the origin, so rolling it there and then moving it
  // to the shoulder makes it stand out from the surface at either angle.
  const Model spike = cone({0, 0, build_.arm}, {0, 0, build_.arm + 0.19}, 0.04, 0, gear::bone);
  return pauldrons(material).with((spike.rolled(25) + spike.rolled(68)).moved(shoulder()).paired());
}

Figure& Figure::plate(Material material) {
  const Material under = mail(darker(material.color, 0.3));
  const Model tasset = ellipsoid({}, {0.075, 0.035, 0.1}, material).pitched(-14).rolled(-14).turned(-30);
  // The breastplate has to follow the tunic: both set the shirt, and the other way round would
  // leave mail on the chest. Sleeves and trousers stay mail, while gloves and boots put metal on
  // forearms and shins.
  return tunic(under).trousers(under).boots(material).gloves(material).breastplate(material).pauldrons(material).with(
      tasset.moved({build_.belly * 0.75, build_.belly * 0.8, waist() - 0.1}).paired());
}

Figure& Figure::quiver() {
  const Model arrow = limb({0, 0, 0.2}, {0, 0, 0.34}, 0.008, 0.008, gear::ash_wood) +
                      ellipsoid({0, 0, 0.35}, {0.022, 0.014, 0.055}, plain(0xf0e8d8));
  const Model full = limb({0, 0, -0.15}, {0, 0, 0.2}, 0.045, 0.055, gear::leather) + arrow + arrow.rolled(8).paired();
  // Brings its own strap, so a separate baldric() call is not needed.
  return baldric().with(full.rolled(-34).moved({-0.07, -chest_depth() - 0.03, build_.shoulders - 0.1}));
}

Figure& Figure::wings(const Model& wing, double size) {
  return with(
      wing.scaled(size).pitched(-12).turned(-10).moved({0.07, -chest_depth(), build_.shoulders - 0.08}).paired());
}

Figure& Figure::tail(Material material, double girth, const Model& tip) {
  const Vec3 end{0.52, -0.12, build_.hips * 0.75};
  // The tip is moved to the same point where the curve ends, so tip models should start at their
  // origin.
  return with(curve({{{0, -0.08, build_.hips}, girth},
                     {{0.15, -0.24, build_.hips * 0.4}, girth * 0.85},
                     {{0.42, -0.18, build_.hips * 0.25}, girth * 0.6},
                     {end, 0.012}},
                    material) +
              tip.moved(end));
}

Figure& Figure::right(Model item, Pose pose) {
  right_ = {std::move(item), pose};
  return *this;
}

Figure& Figure::left(Model item, Pose pose) {
  left_ = {std::move(item), pose};
  return *this;
}

Model Figure::member(Joint from, Joint to, std::optional<Material> cover) const {
  // A covered limb is drawn full even on a bony body. Only bare bone takes the branch below, which
  // ignores the joints' radii and puts a knob at the `from` end; the far end gets its knob from
  // the next member.
  if (cover || !build_.bony) return limbs({from, to}, cover.value_or(skin_));
  return limb(from.at, to.at, 0.022, 0.019, skin_) + ball(from.at, 0.037, skin_);
}

Model Figure::ribcage() const {
  Model bones = limb({0, -0.03, build_.hips}, {0, -0.03, build_.shoulders + 0.08}, 0.027, 0.027, skin_) +
                limb({0, 0.06, build_.shoulders}, shoulder(), 0.02, 0.02, skin_).paired() +
                ellipsoid({0.06, 0, build_.hips + 0.02}, {0.075, 0.05, 0.06}, skin_).paired() +
                ellipsoid(chest_centre(), {0.11, 0.07, 0.11}, gear::pitch) +
                limb({0, 0.1, build_.shoulders - 0.04}, {0, 0.11, build_.shoulders - 0.17}, 0.018, 0.014, skin_);
  double height = build_.shoulders - 0.06;
  // Three ribs at 0.9, 0.825 and 0.75 in the default build. Their widths are fixed and do not
  // follow the chest's, and the dark ellipsoid inside them makes the gaps look hollow.
  for (const double radius : {0.135, 0.14, 0.115}) {
    bones += torus({0, 0, height}, radius, 0.017, skin_, {0, -0.15, 1}).stretched({1, 0.75, 1});
    height -= 0.075;
  }
  return bones;
}

Model Figure::torso() const {
  // A shirt is checked first, so it hides the ribs of a bony body.
  if (shirt_) return trunk(*shirt_, 0).painted(markings_);
  if (build_.bony) return ribcage();
  const Model pectoral = box({}, Vec3{0.4, 0.2, 0.3} * build_.chest, skin_, 0.04).pitched(-14).turned(-20);
  const Vec3 at = chest_centre() + Vec3{build_.chest * 0.38, chest_depth() * 0.66, 0.035};
  return (trunk(skin_, 0) + pectoral.moved(at).paired()).blended(0.025).painted(markings_);
}

Model Figure::foot(Vec3 ankle) const {
  const double radius = build_.bony && !boots_ ? 0.045 : build_.leg * 0.92;
  const Vec3 sole{ankle.x, ankle.y, radius * 0.6};
  if (build_.feet == Feet::Clawed) return clawed_foot(radius, boots_.value_or(skin_)).turned(-15).moved(sole);
  // Hooves have their own fixed material, whatever boots are worn.
  if (build_.feet == Feet::Hoofed) {
    return cone({ankle.x, ankle.y + 0.01, 0}, ankle + Vec3{0, 0, 0.02}, radius * 1.25, radius * 0.9, gloss(0x2c2424));
  }
  return ellipsoid({0, radius * 0.7, 0}, Vec3{1, 1.7, 0.8} * radius, boots_.value_or(skin_)).turned(-20).moved(sole);
}

Model Figure::leg(double stride) const {
  const double radius = build_.leg;
  // By default this is 0.14 * 0.55 = 0.077. The lower limit of one leg radius keeps the thighs of
  // a slim body from running into each other.
  const double side = std::max(build_.belly * 0.55, radius);
  const bool hocked = build_.feet != Feet::Flat;
  const Joint hip{{side, 0, build_.hips}, radius * 1.2};
  const Joint knee{{side + (hocked ? 0.08 : 0.04), stride + (hocked ? 0.09 : 0.03), build_.hips * 0.54}, radius * 0.92};
  const Joint ankle{{side + 0.065, stride, 0.075}, radius * 0.72};
  Model whole = member(hip, knee, trousers_) +
                member({knee.at, knee.radius * (boots_ ? 1.08 : 1)}, ankle, boots_ ? boots_ : trousers_) +
                foot(ankle.at);
  if (boots_) whole += torus(mix(knee.at, ankle.at, 0.12), radius * 0.85, 0.022, *boots_);
  return whole;
}

Model Figure::arm(const Hand& hand) const {
  const Gesture pose = gesture(hand.pose);
  const double radius = build_.arm;
  const Joint top{shoulder(), radius * 1.3};
  const Joint elbow{top.at + pose.elbow * build_.reach, radius * 0.95};
  // The hand is measured from the shoulder, not from the elbow. In the Ready pose of the default
  // build it ends at x 0.3706, y 0.15, z 0.7288.
  const Joint wrist{top.at + pose.hand * build_.reach, radius * 0.85};
  Model whole = member(top, elbow, sleeves_);
  if (cuffs_) {
    // A wide sleeve stops three quarters of the way to the wrist. This branch draws no separate
    // forearm, so gloves then show only on the fist.
    const Vec3 cuff = mix(elbow.at, wrist.at, 0.75);
    whole += cone(elbow.at, cuff, radius, radius * 1.55, *sleeves_) +
             torus(cuff, radius * 1.35, 0.016, *cuffs_, cuff - elbow.at);
  } else {
    whole += member({elbow.at, elbow.radius * 1.08}, wrist, gloves_ ? gloves_ : sleeves_);
  }

  const double fist = build_.bony ? 0.04 : radius * 1.08;
  // Claws need an empty hand, and either feet that are not flat or the Grope pose. They use the
  // skin even when gloves are set.
  const bool bares_claws = hand.item.shapes().empty() && (build_.feet != Feet::Flat || hand.pose == Pose::Grope);
  whole +=
      bares_claws
          ? clawed_foot(fist * 1.15, skin_).pitched(hand.pose == Pose::Raised ? -75 : 30).turned(-25).moved(wrist.at)
          : ball(wrist.at, fist, gloves_.value_or(skin_));
  // A guarding item goes in front of the fist and ignores the gesture's lean, as suits a shield.
  if (hand.pose == Pose::Guard)
    return whole + hand.item.pitched(-14).turned(-18).moved(wrist.at + Vec3{0.02, fist + 0.02, 0});
  // The item turns about its own origin before it moves to the wrist, so that origin is where the
  // hand grips. Planted skips the pitch, which would tip a staff off the upright.
  return whole + hand.item.rolled(pose.lean).pitched(hand.pose == Pose::Planted ? 0 : -8).moved(wrist.at);
}

Model Figure::model() const {
  // The camera looks down, so chins are held high.
  constexpr double chin_up = -20;
  constexpr double three_quarters = 10;
  // Stooping moves the head forward by the full amount and down by half of it. Without it the
  // default head sits at z = 0.96 + 0.168 = 1.128.
  const Vec3 head_at{0, 0.02 + build_.stoop, build_.shoulders + build_.head * 1.12 - build_.stoop * 0.5};
  // Both arms are built on the +x side and the right one is then mirrored, along with what it
  // holds. Extras join after torso() has painted its markings, so clothes and straps are not
  // coloured by them.
  Model whole = torso() + extras_ + arm(left_) + arm(right_).mirrored();
  whole += head_.pitched(chin_up).turned(build_.glance).scaled(build_.head).moved(head_at);
  if (!build_.bony)
    whole += limb({0, 0, build_.shoulders - 0.04}, head_at, build_.chest * 0.4, build_.head * 0.4, skin_);
  // The different strides put one foot ahead of the other. Robes and shrouds switch the legs off.
  if (has_legs_) whole += leg(0.05) + leg(-0.04).mirrored();
  // Scaling comes after assembly, so held items and clothes grow with the body, and about the
  // origin, so z = 0 remains the ground.
  return whole.scaled(build_.size).turned(three_quarters).facing_camera();
}

}  // namespace tarnwick::art
