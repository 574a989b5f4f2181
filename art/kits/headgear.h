#pragma once

#include "art/kits/gear.h"
#include "art/model/model.h"

// All of these are added to a head of radius 1 that looks along +y.

namespace tarnwick::art {

Model short_hair(Rgb color);
Model long_hair(Rgb color);
/// The fringe round a bald crown.
Model tonsure(Rgb color);
Model topknot(Rgb color);
/// A ridge of spikes from brow to nape: a mohawk, a mane or a lizard's comb.
Model crest(Material material, double height = 0.7);
Model beard(Rgb color, double length = 0.6);

Model hood(Rgb color);
/// A hood with nothing in it but two points of light.
Model empty_hood(Material material, Rgb eyes);
Model face_scarf(Rgb color);
Model headband(Material material);
Model pointed_hat(Rgb color, Rgb band, double height = 2.1);
Model brimmed_hat(Material material, double brim = 1.65);
Model feathered_cap(Rgb color, Rgb feather);
Model mitre(Rgb color);
Model feather_fan(Rgb color, Rgb tips);
Model spiked_crown(Material material = gear::gold, double height = 0.75);
Model halo(Rgb light);

Model open_helm(Material material = gear::steel);
/// With a spike, a nose guard and cheek plates.
Model war_helm(Material material = gear::steel);
/// Hides the head. Eyes of any colour but 0 glow in the slit.
Model great_helm(Material material = gear::steel, Rgb eyes = 0);
Model plume(Rgb color);
Model helm_wings(Material material);

Model bull_horns(double size = 1, Material material = gear::bone);
Model goat_horns(double size = 1, Material material = gear::bone);
Model ram_horns(Material material = gear::bone);

}  // namespace tarnwick::art
