/*
 * Works out a character's effective numbers on demand from its stored record, its equipment and,
 * for passive attributes, its party's belongings. item_mod and has_mod read single items and
 * accept empty slots; equipment_mod, mod and passive_mod add them up, and the stats, skills,
 * initiative and speed build on those. generate_hp differs in that it stores its result back in
 * the record.
 */
#include "game/character/attributes.h"

#include "game/action/action.h"
#include "game/character/party.h"
#include "game/magic/granted_power.h"
#include "util/lists.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

constexpr int blindness_penalty = 20;

int item_mod(const EntityRef& item, std::string_view attribute) {
  return item && item->item.view().mods ? value_of(*item->item->mods, attribute) : 0;
}

// True when the item lists the attribute, even at 0, which item_mod alone cannot tell from an
// attribute that is absent.
bool has_mod(const EntityRef& item, std::string_view attribute) {
  return item && item->item.view().mods && item->item->mods->contains(attribute);
}

int own_bonus(const Entity& character, std::string_view attribute) {
  return value_of(character.character->bonuses, attribute);
}

/// The party's best lock picks serve whoever picks the lock.
int skill_mod(const Entity& character, Skill which) {
  return which == Skill::PickLock ? passive_mod(character, name_of(which)) : mod(character, name_of(which));
}

// Only the first granted power is looked at; a ring with blink further down its list does not
// count.
bool grants_blink_first(const EntityRef& ring) {
  return ring && !ring->item->granted_powers.empty() && ring->item->granted_powers.front() == "blink";
}

}  // namespace

std::vector<EntityRef> worn_items(const Entity& character) {
  return filtered(character.character->equip, [](const EntityRef& item) { return item != nullptr; });
}

int equipment_mod(const Entity& character, std::string_view attribute, std::optional<Slot> skip) {
  const auto& equip = character.character->equip;
  int total = 0;
  for (const Slot slot : every<Slot>()) {
    // An empty `skip` equals no slot, so every slot is then counted.
    if (slot != skip) total += item_mod(equip[slot], attribute);
  }
  return total;
}

int mod(const Entity& character, std::string_view attribute, std::optional<Slot> skip) {
  return own_bonus(character, attribute) + equipment_mod(character, attribute, skip);
}

int passive_mod(const Entity& character, std::string_view attribute) {
  // Items without a slot share the empty key, so they compete with each other as if they had one
  // slot in common.
  std::map<std::optional<Slot>, std::vector<int>> by_slot;
  const auto gather_from = [&](const Entity& owner) {
    for (const EntityRef& item : combined_arrays(worn_items(owner), owner.container.view().inventory)) {
      // A slot gets an entry only together with a value, which keeps best_first[0] valid below. A
      // penalty that is alone in its slot still counts.
      if (has_mod(item, attribute)) by_slot[item->item->slot].push_back(item_mod(item, attribute));
    }
  };
  if (const Party* party = character.party()) {
    for (const EntityRef& member : party->members) gather_from(*member);
  } else {
    gather_from(character);
  }

  int total = own_bonus(character, attribute);
  for (const auto& [slot, values] : by_slot) {
    const std::vector<int> best_first = sorted(values, std::greater{});
    total += best_first[0];
    // Two rings count, as there are two hands to wear them: rings of 3, 2 and 1 add 5, while three
    // cloaks of those values add 3.
    if (slot == Slot::Ring && best_first.size() > 1) total += best_first[1];
  }
  return total;
}

bool has_item_ability(const Entity& character, std::string_view ability) {
  return any_of(character.character->equip, [&](const EntityRef& item) { return has_mod(item, ability); });
}

int stat(const Entity& character, Stat which) {
  return character.character->stats[which] + equipment_mod(character, name_of(which));
}

// Rounds down below 10 as well: 14 gives 2, 9 gives -1 and 7 gives -2.
int stat_bonus(const Entity& character, Stat which) { return floor_div(stat(character, which) - 10, 2); }

int athletic_bonus(const Entity& character) {
  return std::max(stat_bonus(character, Stat::Str), stat_bonus(character, Stat::Dex));
}

// These two are spelled out because their enum names contain an underscore.
std::string_view skill_name(Skill which) {
  if (which == Skill::PickLock) return "pick lock";
  if (which == Skill::PickPocket) return "pick pocket";
  return name_of(which);
}

Stat skill_stat(Skill which) {
  if (which == Skill::Climb) return Stat::Str;
  return which == Skill::Spot || which == Skill::Darkvision ? Stat::Con : Stat::Dex;
}

int skill(const Entity& character, Skill which) {
  const bool blinded = which == Skill::Spot && character.character->temp.blind;
  // Spot with 3 ranks in all and a constitution of 14 gives 5, or -15 while blind.
  return skill_ranks_with_filters(character, which) + stat_bonus(character, skill_stat(which)) -
         (blinded ? blindness_penalty : 0);
}

int skill_ranks(const Entity& character, Skill which) {
  return character.character->skills[which] + own_bonus(character, name_of(which));
}

// Counts equipment as well, which skill_ranks leaves out; for PickLock it takes the best items of
// the whole party.
int skill_ranks_with_filters(const Entity& character, Skill which) {
  return character.character->skills[which] + skill_mod(character, which);
}

int init(const Entity& character) {
  return stat_bonus(character, Stat::Dex) + character.character->init_base + equipment_mod(character, "init");
}

int speed(const Entity& character) {
  const Character& record = *character.character;
  int squares = record.speed_base;
  for (const EntityRef& item : record.equip) {
    const int change = item_mod(item, "move");
    // A heavy lifter ignores items that slow: a base of 5 with items of +1 and -2 gives 6, and 4
    // for anyone else.
    if (change > 0 || !record.heavy_lifter) squares += change;
  }
  if (record.is_sneaking && character.race != "halfling") --squares;
  // The floor is applied last, so no mix of items, sneaking and penalty brings the speed below 1.
  return std::max(squares - record.speed_penalty.value_or(0), 1);
}

std::shared_ptr<GrantedPower> can_teleport(Game& game, Entity& character) {
  const Character& record = *character.character;
  std::vector<EntityRef> sources;
  if (record.teleporter) sources.push_back(character.ref());
  for (const Slot hand : {Slot::RingRight, Slot::RingLeft}) {
    if (grants_blink_first(record.equip[hand])) sources.push_back(record.equip[hand]);
  }
  // The order of the sources is the order of preference: its own blink, then the right ring's,
  // then the left's. One whose validation is hidden is passed over.
  for (const EntityRef& source : sources) {
    auto blink = make_power(game, "blink", character, *source);
    if (!blink->validate().hidden()) return blink;
  }
  return nullptr;
}

void generate_hp(Entity& character) {
  HitPoints& hp = character.character->hp;
  // Reads `base` and then overwrites it with the result, so a second call would raise the maximum
  // again. A base of 10 with a constitution of 14 gives 10 + 28 + 10 = 48; a negative bonus counts
  // as 0. Temporary hit points are reset to 0.
  const int maximum = hp.base + 2 * stat(character, Stat::Con) + 5 * std::max(stat_bonus(character, Stat::Con), 0);
  hp = {maximum, maximum};
}

}  // namespace tarnwick
