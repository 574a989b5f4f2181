/*
 * Draws one line at random from a fixed table and hands it back as a string of its own. The
 * dungeon and cave functions each read a single table, while the race function first lets
 * lines_for choose among six. Nothing is remembered between calls, so the same line can come up
 * twice running.
 */
#include "game/generators/forest/flavour.h"

#include "util/lists.h"

namespace tarnwick {
namespace {

// These lines name no inhabitants, so they fit a dungeon whoever lives there. The table takes its
// length from the list, so a line can be added or dropped without changing a count.
constexpr auto dungeon_lines = names(
    "The air here tastes of wet stone and old iron.", "Somewhere ahead, water drips with the patience of a clock.",
    "Your footsteps go on a little longer than you do.",
    "A cold draught tugs at your sleeves, as if to turn you round.", "Dust lies on everything, soft and thick as felt.",
    "Far off, a door groans on its hinges and falls silent.",
    "The walls sweat, and the mortar comes away under your thumb.", "You smell tallow, though you have lit none.",
    "Pale roots have forced their way through the ceiling and died.",
    "The last step is worn hollow by feet that are long gone.",
    "Someone has scratched a tally by the stairs, and it stops at nine.",
    "A chain clinks in the dark, slowly coming to rest.", "You find that you have all begun to whisper.",
    "Cobwebs drag across your face like damp hair.", "Something small scurries off along the foot of the wall.",
    "The weight of the earth overhead settles on your shoulders.",
    "Soot above an empty bracket shows where a torch once burned.", "The silence has the feel of a held breath.");

// Like the dungeon lines, these are drawn without asking for a race, so they keep to rock, water
// and small wild things.
constexpr auto cave_lines = names(
    "The masonry gives way to raw, glistening rock.", "A slow wind moves through the cavern, smelling of clay.",
    "You hear water running somewhere beneath your feet.", "A pebble rolls from your boot and is a long time landing.",
    "Tiny crystals in the rock catch your light and pass it on.",
    "The darkness opens out, too wide for your voice to fill.", "Leathery wings stir high above you and settle again.",
    "The air is thick with the earthy smell of mushrooms.", "A drop of icy water finds the back of your neck.");

// This table doubles as the fallback in lines_for, so its lines have to suit any rough band and
// not one family alone.
constexpr auto dark_humanoid_lines = names(
    "You smell woodsmoke, sweat and burnt fat.", "Gnawed bones have been kicked into a corner.",
    "Muddy tracks of many sizes cross and recross the floor.", "A bark of coarse laughter echoes from somewhere ahead.",
    "You hear the steady rasp of a blade on a whetstone.", "A rude drawing on the wall shows what becomes of visitors.",
    "The dregs in a dropped tankard are still wet.", "Dice rattle in the distance, and a quarrel follows.",
    "A greasy bedroll by the stairs is still warm.");

// Only FamilyKey::Elves leads here, so a line may give the inhabitants away, as the silver script
// and the bowstring do.
constexpr auto elf_lines = names(
    "A thread of song reaches you, lovely and not at all kind.",
    "You catch a scent of crushed pine where no pine could grow.",
    "The prints in the dust are narrow and barely there.", "A slender arrow stands in a crack no wider than itself.",
    "Flowing script runs along the wall in fresh silver ink.", "You hear a bowstring being tried, once, very softly.",
    "A long bright hair has snagged on the stonework.", "Someone has swept this floor and strewn it with leaves.",
    "A bird calls in the darkness, and another answers too promptly.",
    "You feel that keen eyes have already counted you.");

// Slime, tracks and sounds hint at the creatures without naming one, which lets each line stand
// for any kind of abomination.
constexpr auto abomination_lines = names(
    "A trail of slime crosses the floor and continues up the wall.",
    "You hear something wet being dragged, and nothing dragging it.", "A sour reek makes your eyes water.",
    "No two of the tracks here have the same number of toes.",
    "A shed skin lies by the stairs, in no shape you can name.",
    "Something ahead is breathing through too many mouths.",
    "The flagstones are pitted, as if something has dribbled on them.",
    "A clutch of split, rubbery eggs clings to the ceiling.",
    "A dry clicking starts up in the dark and stops when you do.", "The rats here have been sucked as flat as gloves.");

// Heat, ash and sweet voices mark these, and none says that a demon is in sight, since a line is
// chosen without looking at who is near.
constexpr auto demon_lines = names(
    "The stink of brimstone catches in your throat.", "Cloven prints are scorched into the stone.",
    "The wall is as warm as a fevered brow.", "You hear your own name, spoken sweetly, from far below.",
    "A chalk circle on the floor has been broken from the inside.",
    "Flakes of ash drift past you on a hot breath of air.", "Claws have scored the ceiling, well above your reach.",
    "A distant scream turns slowly into a giggle.", "Your shadows lean the wrong way and seem eager to go on.");

// The lines cover both walking bodies and wailing things, because the family key does not tell
// which of them the party will meet.
constexpr auto undead_lines = names(
    "The sweetish smell of the grave rises to meet you.", "Your breath smokes in a sudden, bitter cold.",
    "You hear slow feet shuffling, and no one breathing.", "A strip of mouldy shroud hangs from a nail.",
    "The tracks in the dust are those of feet without flesh.", "Something rattles ahead, like dry sticks in a sack.",
    "Broken fingernails are lodged in the cracks of the wall.",
    "A low moan wanders the passages, looking for a listener.", "Grave earth has been trodden all over the floor.",
    "Even the flies have left this place.");

// Here the place itself misbehaves, so the lines hold whatever sort of being comes from beyond.
constexpr auto extraplanar_lines =
    names("The corners of this place do not quite add up.", "Your hair lifts, and the air smells of lightning.",
          "You hear the echo of your step just before you take it.",
          "A colour you have never seen flickers at the edge of your eye.",
          "Grains of dust are falling gently towards the ceiling.", "A hum too deep to hear sets your teeth aching.",
          "For a moment, strange stars shine through the solid wall.",
          "Frost and scorch marks lie side by side on the same stone.",
          "A thought crosses your mind in a language you do not know.",
          "The world feels worn thin here, and something leans on it.");

// The span points into one of the constant tables above, which last as long as the program, so the
// caller has nothing to keep alive.
std::span<const std::string_view> lines_for(std::optional<FamilyKey> race) {
  // An empty optional compares unequal to every key, so having no race needs no check of its own:
  // it fails all five tests and drops to the last return.
  if (race == FamilyKey::Elves) return elf_lines;
  if (race == FamilyKey::Abominations) return abomination_lines;
  if (race == FamilyKey::Demons) return demon_lines;
  if (race == FamilyKey::Undead) return undead_lines;
  if (race == FamilyKey::Extraplanar) return extraplanar_lines;
  // A new family lands here until it gets a table and a test above.
  return dark_humanoid_lines;
}

}  // namespace

// The table holds views, so the chosen line is copied into a string that the caller owns.
std::string message_for_dungeon(Random& random) { return std::string{random_item(random, dungeon_lines)}; }

std::string message_for_cave(Random& random) { return std::string{random_item(random, cave_lines)}; }

// With FamilyKey::Undead the draw is among the ten undead lines, and with no race among the nine
// of the rough folk.
std::string message_for_race(Random& random, std::optional<FamilyKey> race) {
  return std::string{random_item(random, lines_for(race))};
}

}  // namespace tarnwick
