/*
 * Looks up texts for the player in two fixed tables. Readable gives the short name of a modifier
 * and falls back to the key itself, while readable_long_info gives the explanation of a sheet
 * label, or nothing where there is none. Both search through look_up, except for the label
 * "sneak", whose text is put together on the spot.
 */
#include "game/entities/readable.h"

#include "util/lists.h"

namespace tarnwick {
namespace {

// Both views point at string literals, which last as long as the program, so entries can be handed
// out without copying.
struct Entry {
  std::string_view key;
  std::string_view text;
};

// Holds only keys whose shown name differs from the key; a new modifier needs no entry if its key
// reads well as it is.
constexpr Entry display_names[]{
    {"ac", "armor"},
    {"dr", "resist damage"},
    {"er", "resist energy"},
    {"fr", "resist fire"},
    {"magic", "arcane"},
    {"vision", "see enemies health"},
    {"adjacent_flank", "flank bonus for adjacent ally"},
    {"fast_flurry", "flurry as partial action"},
    {"pick_lock", "pick lock @passive@"},
    {"pick_pocket", "pick pocket"},
    {"high_ground", "high ground"},
    {"flank", "flanking"},
    {"precise_shot", "precise shot"},
    {"rapid_shots", "rapid shots"},
    {"power_strike", "power strike"},
    {"spin_attack", "spin attack"},
    {"trip_attack", "trip"},
    {"init", "initiative"},
    {"archer", "can shoot offhand"},
    {"retain_spell", "% retain spell"},
    {"riposte", "% riposte"},
    {"fast_hide", "hide as move action"},
    {"hyper_hide", "hide as free action"},
    {"cant_sneak", "can't sneak"},
    {"block_count", "blocks per round"},
};

// Kept apart from the table because two labels use it: "sneak_description" shows it alone, and
// "sneak" puts a sentence in front.
constexpr std::string_view sneak_description =
    "A character who sneaks puts out any carried light and moves 1 cell less. Enemies see a sneaker only when their "
    "@spot@ check beats the @sneak@ skill, and light makes that easier. A melee attack on an enemy that has not "
    "spotted the attacker gains attack and damage, the more the higher the @sneak@ score. Enemies that are not "
    "mindless warn their allies, who know where to look after about a round.";

// Labels are matched exactly, capitals and spaces included, so "HP" is found and "hp" is not.
// These keys are not those of display_names: armor is "ac" there and "armor" here, and "init"
// stands in both with different texts. The @ marks are part of the text and are passed on
// unchanged.
constexpr Entry explanations[]{
    {"str", "Strength decides how well a character fights hand to hand."},
    {"dex", "Dexterity helps a character to avoid blows, to aim a bow and to move quietly."},
    {"con", "Constitution gives a character hit points, and eyes for the dark."},
    {"int", "Intelligence decides which spells a character can cast, and how powerful they are."},
    {"attack", "Attack is the chance to hit with a melee or ranged weapon."},
    {"armor", "The higher the armor class, the smaller the chance of being hit."},
    {"damage",
     "The damage that one attack deals. While a ranged weapon is held it is that weapon's, and otherwise that of the "
     "primary melee weapon."},
    {"HP",
     "A character whose hit points run out dies, and stays dead.\n\n"
     "Shrines and some potions raise the maximum for good."},
    {"stable", "A stable character is harder to trip or knock down."},
    {"damage resist", "This much is taken off all physical damage."},
    {"energy resist", "This much is taken off all magical damage."},
    {"fire resist", "This much is taken off fire damage, on top of @energy resistance@."},
    {"arcana", "Arcana makes a character's spells stronger, and harder to resist."},
    {"darkvision",
     "Darkvision is sight in the dark. It widens a character's circle of light, above all while sneaking, and helps "
     "to spot things where the light is poor."},
    {"sneak_description", sneak_description},
    {"spot", "The knack of noticing enemies, secret doors and treasure, helped by @light@ and by @darkvision@."},
    {"high_ground", "High Ground"},
    {"flank", "Flanking"},
    {"precise_shot", "Precise Shot"},
    {"rapid_shots", "Rapid Shots"},
    {"power_strike", "Power Strike"},
    {"spin_attack", "Spin Attack"},
    {"trip_attack", "Trip"},
    {"archer", "Can Shoot Offhand"},
    {"init", "Initiative is how quickly a character reacts when a fight starts, and decides who acts first."},
    {"move",
     "How many cells a character may move in a round of combat. Each round offers four choices:\n"
     "- a five-foot step and a full action\n"
     "- @move - 1@ cells and a partial action\n"
     "- @move x 2 - 1@ cells and a free action\n"
     "- @move x 2@ cells and no action\n"
     "Keep an eye on the movement meter."},
    {"retain_spell",
     "@% retain@ is the chance that a spell is not forgotten when it is cast.\n\n"
     "It grows when a spell is cast and shrinks when one is retained, each time by the number of mushrooms that the "
     "spell used. A little of it also fades every round.\n\n"
     "Enemy spells move it too, and some magic items add to it."},
};

// A template because the two tables are arrays of different lengths, and so of different types.
// The table is taken by reference, which keeps the returned pointer valid after the call; it is
// null when no key matches.
template <class Table>
const Entry* look_up(const Table& table, std::string_view key) {
  return first(table, [&](const Entry& entry) { return entry.key == key; });
}

}  // namespace

// "ac" gives "armor", while "damage" has no entry and comes back as it is. In that second case the
// result views the caller's own characters, so it must not be kept longer than the string that was
// passed in.
std::string_view Readable(std::string_view key) {
  const Entry* entry = look_up(display_names, key);
  return entry ? entry->text : key;
}

std::optional<std::string> readable_long_info(std::string_view label) {
  // Tested ahead of the table, which has no "sneak" entry; without this line the label would give
  // nullopt.
  if (label == "sneak") return "How well a character sneaks and makes sneak attacks. " + std::string{sneak_description};
  const Entry* entry = look_up(explanations, label);
  // The text is copied into a string of its own, so this result, unlike that of Readable, does not
  // depend on the lifetime of the argument.
  return entry ? std::optional<std::string>{entry->text} : std::nullopt;
}

}  // namespace tarnwick
