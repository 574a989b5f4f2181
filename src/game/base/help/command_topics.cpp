/*
 * Supplies the help shown for player commands, as a single table that pairs each key with one or
 * more lines of marked-up text. HelpInfo compares the keys one by one and copies the lines of the
 * first match, and shown_text later strips the markup. Command topics are searched after the
 * combat table and before those for items and magic, so a key repeated across tables resolves to
 * the earliest one. The table is prose only: it describes the rules of play and enforces none of
 * them.
 */
#include "game/base/help/topics.h"

namespace tarnwick {

// Keys are matched whole and by exact case, so "take" does not find "take_all". Renaming a key
// breaks a HelpInfo call that still asks for the old name, which then ends in fail. Names after a
// dollar sign in the text need the same care, as with "$long", which refers to the first entry of
// this table. Only the markup characters drop out on display: "Joins @2@ sword pieces" reads
// "Joins 2 sword pieces".
const HelpTopics& command_topics() {
  // Built on the first call and kept until the program ends; the language runs this initialisation
  // once even if several threads arrive together. A comma inside a topic's braces starts a new
  // line, shown as its own paragraph, while literals with no comma between them are joined. A
  // sentence that is split therefore needs its space before the closing quote, as in "common "
  // followed by "stock." Under "take", four literals make two lines in this way.
  static const HelpTopics topics{
      {"long", {"A $long action needs peace and quiet: it cannot be taken in a fight."}},
      {"take",
       {"$partial action. Puts the item in your pack. Keys go on the party's key ring, and mushrooms into its common "
        "stock.",
        "Taking what belongs to others is theft. If one of them spots you, they all think less of you and may "
        "attack."}},
      {"take_all",
       {"Empties the container into your pack, if all of it fits and none of it has an owner. Not in a fight."}},
      {"put",
       {"$move action. Puts the item where you tap: on the ground, in a container, or in the pack of whoever stands "
        "there."}},
      {"drop",
       {"$free action. Drops the item at your feet, or on the nearest clear ground.",
        "A stack is dealt out instead, @1@ piece to each place or character that you tap."}},
      {"move_item",
       {"$free action. Tap an empty cell of your pack to move the item there, or a member of the party row to hand it "
        "over."}},
      {"give",
       {"Hands the item to whomever you tap, straight from a container or from your own equipment. A companion must be "
        "standing next to you. Not in a fight."}},
      {"equip",
       {"Wear or wield the item. Whatever it replaces goes into your pack.",
        "Weapons, bows and shields take a $partial action, and everything else a $long one.",
        "A two-handed weapon leaves no hand for a shield. Halflings cannot wield one, and need both hands for a "
        "one-handed weapon."}},
      {"equip_offhand",
       {"$partial action. Wield a light weapon in your left hand, beside the one in your right.",
        "You then $attack with both, each at @-2@."}},
      {"unequip",
       {"$free action. Takes the item off and puts it in your pack. If the pack is full, you choose where to leave it.",
        "A cursed item will not come off."}},
      {"eat",
       {"Fruit restores hit points. Each character that you tap eats @1@ piece.",
        "In a fight there is time only for berries, which you eat yourself as a $partial action."}},
      {"drink", {"Uses up the drink. A potion takes a $partial action, and a vial a $move action."}},
      {"read", {"$long action. Opens the book. You can read it as often as you like."}},
      {"read_world_map",
       {"Unfolds a map of the forest, as far as you have explored it. Drag to look around, and tap to put it away."}},
      {"study",
       {"$long action. The character that you choose learns what the book teaches, for good. The book is used up."}},
      {"anvil",
       {"Two pieces of a broken weapon whose auras share one colour can be made whole here: $put both on the anvil "
        "and $reforge them."}},
      {"reforge",
       {"$long action. Joins @2@ sword pieces of the same aura into the weapon that they once were. Both must lie on "
        "the $anvil."}},
      {"open",
       {"Opens a door or gate, as a $move action, or shows what a container holds, which takes no time.",
        "Owners who spot you opening their things think less of you, and may attack."}},
      {"close",
       {"Closes a door or gate, as a $move action, or a container, which takes no time.",
        "A closed door blocks sight, but opens for anyone who walks into it."}},
      {"unlock", {"$partial action. Turns the lock with a key from the party's key ring. You keep the key."}},
      {"flip", {"$move action. Works the hidden switch, which opens or shuts its secret door."}},
      {"ignite",
       {"$full action. Lights it. Light shows you what is near, and shows you to others.",
        "Nobody can walk through a burning fire pit."}},
      {"extinguish", {"$move action. Puts the light out. It is easier to $sneak in the dark."}},
      {"climb_down",
       {"Takes the whole party down, even those who were told to $wait, and saves the game. Not in a fight."}},
      {"climb_up",
       {"Takes the whole party up, even those who were told to $wait, and saves the game. Not in a fight."}},
      {"activate",
       {"$long action. Wakes the warp stone and marks it on your minimap. Once @2@ stones are awake you can $warp "
        "between them.",
        "A warp orb in anyone's pack is bound to this stone, unless it is bound already."}},
      {"warp",
       {"Carries the whole party away. Not in a fight.",
        "Each warp stone leads to the one that you activated before it, and the first leads to the newest.",
        "A warp orb leads to the stone that it is bound to. Within @5@ squares of a linked stone, it leads where that "
        "stone does."}},
      {"wait",
       {"In a fight, ends your turn.", "At other times, tells a companion to stay put until you ask them to $follow."}},
      {"follow", {"Calls a waiting companion back into line, walking up to you if the way is at most @18@ steps."}},
      {"solo", {"Tells everyone to $wait, so that the leader can scout alone. Gather the party to bring them back."}},
      {"back",
       {"Moves this member @1@ place back in the marching order. If it is the leader, the next in line takes over."}},
      {"set_leader",
       {"Puts this member at the head of the party. The others fall in behind, in the order that they had."}},
      {"set_actor", {"Switches to this character. Outside a fight, whoever you control leads the party."}},
      {"end_combat", {"A fight ends by itself, when no enemy is left or both sides have lost track of each other."}},
      {"bless_party",
       {"$long action. Every member gains @+4@ maximum hit points for good, and is healed by up to @100@. An obelisk "
        "blesses only once."}},
      {"hide",
       {"$partial action, while you $sneak in a fight. Some equipment makes it quicker.",
        "Roll @d20 + sneak@ against the @d20 + spot@ of each enemy that is aware of you. Those that you match or beat "
        "lose track of you.",
        "Darkness, distance and cover all help, but a clever enemy may guess where you went."}},
  };
  // The lines are views of string literals, which last as long as the program, so the table need
  // not own them. An entry whose text is put together at run time would need an owner that lives
  // as long as the table. When a rule changes, look through the other tables too: the reach of 5
  // squares under "warp" is stated again under "warp_orb" in the item topics.
  return topics;
}

}  // namespace tarnwick
