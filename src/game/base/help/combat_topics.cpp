/*
 * Holds the help texts on fighting and on the related skills, as a fixed table from topic key to
 * paragraphs. The texts refer to one another by key, so that the table reads as a small web of
 * rules. Nothing is computed: the figures are plain text and must be edited by hand when a rule
 * changes.
 */
#include "game/base/help/topics.h"

namespace tarnwick {

// Each word marked with $ is itself a key in this table, so renaming a key means changing the
// texts that mention it: block names attack, and charge names sneak. A second $ closes the mark
// where more letters follow, as in the charge text. A pair of @ encloses figures and formulas.
const HelpTopics& combat_topics() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Within an entry, a comma starts a new paragraph, while literals that merely follow each
  // other are joined into one; a lost comma would silently merge two paragraphs. As an example of
  // the rules told here, a dexterity bonus of 2, body armor of 3 and a shield of 1 make an armor
  // of 14. An attack bonus of 6 then hits on a roll of 8, since reaching the armor is enough.
  static const HelpTopics topics{
      {"free", {"A $free action costs nothing, once a round. A second one uses up your movement."}},
      {"move", {"A $move action uses all but one square of your movement."}},
      {"partial", {"Each round you may move your speed and take one $partial action, or move twice."}},
      {"full", {"A $full action takes the whole round. You can take it after moving at most @1@ square."}},
      {"armor",
       {"An attack hits when it reaches your armor: @8 + dexterity bonus + body armor + shield@.",
        "A prone creature has an armor of @0@."}},
      {"attack_stat",
       {"Your attack is @base attack + weapon bonus@, plus your strength bonus in melee or your dexterity bonus with a "
        "bow."}},
      {"attack",
       {"$partial action. Roll @d20 +@ your $attack_stat against the target's $armor.",
        "A near miss can still graze for part of your damage bonus. An ally on the far side of the target adds @+2@ to "
        "attack and damage, and high ground up to @+4@ to attack.",
        "With a weapon in the off hand you swing both, each at @-2@."}},
      {"power_strike",
       {"$full action. One heavy blow at @+2@ to attack, with your strength bonus counted twice in the damage and a "
        "critical range @1@ wider.",
        "An off-hand weapon follows it at @-2@."}},
      {"flurry",
       {"$full action. A string of quick blows, the first at @-3@ and each one after it @3@ lower, all at @-2@ damage.",
        "It lasts while your bonus holds out: up to @5@ swings, or @8@ with two weapons."}},
      {"trip_attack",
       {"$partial action. Attack at @-2@ to attack and damage. If it hits and you win a contest of @d20 + strength or "
        "dexterity@, the target falls prone.",
        "A prone creature cannot dodge, and getting up costs its move."}},
      {"spin_attack", {"$full action. Strike once at every enemy around you. It needs at least @2@ of them."}},
      {"guard",
       {"$free action. Watch over an adjacent ally until the end of the next round.",
        "The first time they are attacked in melee, you swap places and take the blow."}},
      {"block",
       {"$partial action. Hold your ground until the end of the next round.",
        "The first enemy to step next to you takes a free $attack. If it hits, they fall prone and lose their turn. "
        "Moving or falling ends the block."}},
      {"charge",
       {"$full action. Rush along a straight, open line and strike the first enemy on it at @+2@ to attack and damage.",
        "You need at least @1@ square of run-up, and cannot charge while $sneak$ing."}},
      {"shoot",
       {"$partial action. Loose one arrow at an enemy within your bow's range, but not at one next to you.",
        "You need a free off hand. Each of your allies next to the target adds @+1@ to attack and damage."}},
      {"snipe", {"$full action. An aimed shot at @+2@ to attack and damage, with a critical range @1@ wider."}},
      {"rapid_shots",
       {"$full action. A volley at one target, the first arrow at @-3@ and each one after it @3@ lower.",
        "The higher your base attack, the more arrows fly."}},
      {"sneak",
       {"Put out your light and move quietly, @1@ square slower. Heavy armor is too loud for it.",
        "A melee attack on a creature that has not spotted you gains @3/5@ of your sneak skill to attack and damage, "
        "and is more often critical."}},
      {"stop_sneaking", {"Stand up straight, light your lamp again and move at full speed."}},
      {"pick_lock",
       {"The party's best picker opens the lock if their skill reaches its difficulty. There is no roll, and no time "
        "for it in a fight.",
        "The best lock_picks that anyone in the party carries count."}},
  };
  return topics;
}

}  // namespace tarnwick
