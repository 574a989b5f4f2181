#pragma once

#include "art/model/model.h"

// A head is about a ball of radius 1 at the origin, and looks along +y.

namespace tarnwick::art {

enum class Ears { Round, Pointed, Long };
enum class Teeth { Hidden, Fangs, Tusks };

struct Face {
  Rgb skin = 0xe8b48c;
  Rgb brows = 0x4a3020;
  /// Eyes of any colour but 0 glow.
  Rgb eyes = 0;
  Ears ears = Ears::Round;
  Teeth teeth = Teeth::Hidden;
  double nose = 1;
  double jaw = 1;
  /// From 0, mild, to 1, furious.
  double scowl = 0.3;
  bool one_eyed = false;
};

Model manlike_head(const Face& face);

struct Muzzle {
  Material coat;
  /// Of the jaw, the cheeks and the inside of the ears.
  Material pale;
  double length = 1;
  double girth = 0.48;
  /// From an ear's root to its tip; zero for none.
  Vec3 ear{0.35, -0.1, 1};
  Rgb eyes = 0xffd030;
  Material nose = gloss(0x201818);
  /// How far the jaw hangs open.
  double gape = 0.3;
};

Model animal_head(const Muzzle& muzzle);
Model eagle_head(Rgb feathers, Rgb beak);
Model skull_head(Rgb eyes, Rgb bone = 0xe4dabc);
/// An eye of radius 1.
Model eyeball(Rgb iris, Rgb white = 0xf4ece0);

}  // namespace tarnwick::art
