/*
 * Declares the entry point that fills the catalogue with items, the function for each family that
 * it calls, and the models shared with other art. A new family needs its declaration here and a
 * place in the list inside add_items.
 */
#pragma once

#include "art/items/shelf.h"
#include "art/kits/gear.h"

namespace tarnwick::art {

void add_items(Catalogue& catalogue);

void add_blades(Shelf& shelf);
void add_hafted_weapons(Shelf& shelf);
void add_bows(Shelf& shelf);
void add_staves(Shelf& shelf);
void add_armor(Shelf& shelf);
void add_clothes(Shelf& shelf);
void add_jewellery(Shelf& shelf);
void add_keys(Shelf& shelf);
void add_books(Shelf& shelf);
void add_provisions(Shelf& shelf);
void add_tools(Shelf& shelf);

// Models that the interface and the spell icons show too. Each is about 2 across and faces +y.

Model cuirass(Material material);
Model belt(Material strap, const Model& buckle);
Model square_buckle(Material material);
// height is where the leg ends; the cuff follows it and rises 0.02 higher.
Model boot(Material material, Material cuff, double height = 1.2);
Model cloak(Rgb color, Rgb lining);
Model robe(Rgb color, Rgb trim);
Model glove(Material material, Material cuff);
Model skullcap(Material material, Material band);
Model finger_ring(Material band, const Model& setting);
Model necklace(Material chain, const Model& pendant);
Model lantern(Material frame, Material light);
Model open_scroll(Material rollers);

}  // namespace tarnwick::art
