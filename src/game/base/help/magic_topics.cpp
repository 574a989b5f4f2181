/*
 * Supplies the help for magic: four entries on how spells are powered, cast and learned, then one
 * per spell in order of key. A spell's first line gives its level and the action it takes, and the
 * lines after it tell the effect in dice and formulas. HelpInfo searches this table last, so the
 * same key among the combat, command or item topics would hide the entry here. The formulas are
 * text for the reader, so a change to a spell's rules has to be repeated here by hand.
 */
#include "game/base/help/topics.h"

namespace tarnwick {

// The wording of a roll settles ties, so keep it exact when editing. At power 5, "acid" sets the
// mark at 10 + 5 = 15 and blinds a victim "below" it: 14 is blinded and 15 is not. "iceray" has
// the same mark, but the roll must "beat" it, so 15 takes full damage and 16 takes half. "web" and
// "portal" say "reaches", where a roll equal to the mark is enough.
const HelpTopics& magic_topics() {
  // Where dice are capped, the rate and the cap together give the power at which growth stops: 12
  // for "acid" at one d4 a point, 10 for "iceray", and 14 for "flash", since 7d6 at one die per
  // two points needs 14. If one figure changes, check the other. Counts that are "rounded up" grow
  // early: "golem" at power 6 gives 6 / 5, so 2 elementals, and "undead" at power 9 gives 9 / 4,
  // so 3 skeletons.
  static const HelpTopics topics{
      {"arcana",
       {"A spell's @power@ is the caster's magic power, plus its ranks in the spell and whatever its equipment adds to "
        "it.",
        "Magic power is the @intelligence bonus@, at least 1, raised by magic equipment."}},
      {"cast_spell",
       {"Opens the list of prepared spells. Looking takes no time; each spell takes its own.",
        "Spells are prepared in the spellbook outside a fight, and paid for with @mushrooms@.",
        "The @retain@ chance is the chance to keep a spell prepared after casting it. It grows with every spell used "
        "up, and fades with time."}},
      {"cast_scroll",
       {"Casts the scroll's spell once, and uses the scroll up. It takes as long as the spell does and needs no "
        "mushrooms.",
        "The scroll sets the power. A reader with ranks in the spell adds them."}},
      {"learn_spell",
       {"Teaches the book's spell to one member of the party, and uses the book up. Not possible in a fight.",
        "Spells of level 1, 2 and 3 need an intelligence of @12@, @15@ and @18@.",
        "Most spells can be learned again up to @three@ times, each time adding 1 to their power."}},

      {"acid",
       {"Level 2, a $partial action.",
        "Sprays a beam that grows longer with power. It burns friend and foe for @d4 per point of power@, 12d4 at "
        "most, and eats into objects.",
        "A victim whose @d20 + dexterity bonus@ is below @10 + power@ is blinded."}},
      {"banish",
       {"Level 3, a $partial action.",
        "Sends undead, demons, elementals and extraplanar creatures out of the world, with all they carry. From power "
        "3 it covers a small area.",
        "Each saves with @d20 + intelligence bonus@ against @8 + magic power@. One that saves by less than 6 is "
        "knocked down and takes @12d6@."}},
      {"blast",
       {"Level 3, a $full action.",
        "An explosion that deals @d8 per point of power + magic power@ as fire to everyone and everything in it, the "
        "caster included. Walls and closed doors contain it.",
        "Its radius is @2@, and @3@ from power 10. With three ranks it reaches @4@ from power 13."}},
      {"bolt",
       {"Level 1, a $partial action.",
        "Strikes one creature with a bolt of lightning, and one more for every two points of power. Each deals @d3 + "
        "power@.",
        "If the victim stands in water, everyone in the same water within @4@ squares is jolted for 3 less."}},
      {"bolt2",
       {"Level 2, a $partial action.",
        "Strikes one creature with a bolt for every two points of power. Each deals @d6 + power - 1@.",
        "Every bolt jumps on to the victim's two nearest companions, with @d4@ and @d3@ for the d6, across at most "
        "@power - 1@ squares."}},
      {"curse",
       {"Level 3, a $move action.",
        "Enemies in the area lose @d6 armor@, @half their movement@ and @d4 attack@ for good.",
        "They resist each loss with @d20 + intelligence and constitution bonuses@ against @twice the power@: at -5 for "
        "movement, and at -10 for attack."}},
      {"escape",
       {"Level 3, a $full action.",
        "Ends the fight and carries the whole party to the warp stone at which its $warp_orb was activated. Somebody "
        "must carry the orb."}},
      {"flash",
       {"Level 1, a $partial action.",
        "A burst of light with a radius of @half the power@. Strangers whose @d20 + intelligence bonus@ is below @5 + "
        "power@ are blinded.",
        "Undead burn instead, for @d6 per two points of power@, 7d6 at most. Torches and lamps in the area are lit."}},
      {"golem",
       {"Level 3, a $full action.",
        "Raises an earth elemental for every @5@ points of power, rounded up. They fight for the caster until they are "
        "destroyed."}},
      {"heal",
       {"Level 2, a $free action.",
        "Restores @d8 per two points of power + power + intelligence bonus@ to one creature, and adds as many @d4@ in "
        "temporary hit points.",
        "Every 10 points healed give back a square of lost movement."}},
      {"heal_all",
       {"Level 3, a $full action.",
        "Restores @d4 per two points of power + power + intelligence bonus@ to the caster and every ally nearby. The "
        "area grows with power.",
        "Every 10 points healed give back a square of lost movement."}},
      {"iceray",
       {"Level 2, a $partial action.",
        "Freezes everyone on a straight line for @d8 per point of power@, 10d8 at most. A victim whose @d20 + "
        "dexterity bonus@ beats @10 + power@ takes half.",
        "It leaves puddles behind, which carry a $bolt."}},
      {"portal",
       {"Level 3, a $move action.",
        "Moves a creature to a chosen square, swapping it with whoever is there. Choosing its own square throws it "
        "somewhere at random.",
        "A stranger who is moved drops out of the fight. If its @d20 + intelligence bonus@ reaches @10 + power@, a "
        "random throw is a short one."}},
      {"psybomb",
       {"Level 1, a $partial action.",
        "Hits the enemies around the caster for @d6 per three points of power + power@, with at least one die. The "
        "radius is @2@ from power 7 and @3@ from power 11.",
        "A victim whose @d20 + strength or dexterity bonus@ is below @10 + power@ falls, and takes @d4@ more."}},
      {"push",
       {"Level 2, a $partial action.",
        "Knocks a creature down and hurls it @power - 1@ squares, for @d6@ a square. A crash deals all that is left at "
        "once, also to whoever is bowled over.",
        "A victim whose @d20 + strength bonus@ reaches @12 + power@ stays put and takes @d4@ a square, but may still "
        "fall.",
        "It also blows out lights and slams doors."}},
      {"quicken",
       {"Level 1, a $move action.",
        "In a fight, gives another member of the party a whole extra turn at once. The caster's own turn ends."}},
      {"shield_spell",
       {"Level 1, a $move action.",
        "Gives one creature @d8 per two points of power + power@ in temporary hit points. They are lost first, and "
        "wear off by 1 a round."}},
      {"undead",
       {"Level 2, a $full action.",
        "Raises a skeleton for every @4@ points of power, rounded up. They fight for the caster until they are "
        "destroyed.",
        "Stronger ones rise from power @7@, and the strongest from power @12@."}},
      {"vision",
       {"Level 1, a $free action.",
        "Shows the surroundings even through walls, as far as @power + spot or darkvision@.",
        "Creatures are outlined, and those in plain sight show their hit points. Stairs, secret doors and treasure are "
        "likely to be noticed."}},
      {"web",
       {"Level 1, a $partial action.",
        "Covers an area with webs. Whoever steps into one loses the rest of the turn, unless its @d20 + strength or "
        "dexterity bonus@ reaches @10 + magic power@.",
        "Fire runs through webs and burns whoever stands in them. Outside a fight the party simply tears through."}},
  };
  // A pair of @ signs may enclose a whole formula and even run across two literals, as with "@d3 +
  // " and "power@" under "bolt", because the literals are joined before the text is stored. A name
  // after a dollar sign may lead to another table, as "$warp_orb" under "escape" leads to the item
  // topics, so renaming a key means searching all the tables. The result must stay a reference to
  // the static table: HelpInfo takes its address, which a returned copy would not allow.
  return topics;
}

}  // namespace tarnwick
