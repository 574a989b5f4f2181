/*
 * Runs a character's death from the fall to the corpse, and turns the killers of the last party
 * member into the new party. The path starts in die, which marks the character dead, has the death
 * counted and told, takes it out of play, leaves a corpse and drops it from its party near the
 * end. That order matters, since the counting step relies on the party still including the dead
 * member. Reincarnate goes the other way, moving a creature from its own party and AI into the
 * main party.
 */
#include "game/character/death.h"

#include "game/action/action.h"
#include "game/ai/ai.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/base/frontend.h"
#include "game/base/loaders.h"
#include "game/base/messages.h"
#include "game/base/prototypes.h"
#include "game/character/containers.h"
#include "game/character/equipment.h"
#include "game/character/map_checks.h"
#include "game/character/npc.h"
#include "game/character/party.h"
#include "game/character/perception.h"
#include "game/magic/spell.h"
#include "game/persistence/save_game.h"
#include "host/host.h"
#include "host/map/map.h"
#include "host/panels/text_panes.h"
#include "util/lists.h"
#include "util/numbers.h"

namespace tarnwick {
namespace {

constexpr int time_to_fall = 500;
constexpr int corpse_width = 4;
constexpr int most_reincarnated = 4;
constexpr int spells_kept_per_level = 5;

constexpr auto self_kill_text =
    "You have killed yourself. Whether by accident or by design, the forest does not ask: it loosens its hold, and "
    "you are released from this world.";

bool holds_none_of(const Game& game, Point cell, std::initializer_list<Layer> layers) {
  return !any_of(layers, [&](Layer layer) { return game.map.entity_at(cell, layer); });
}

// The character's own cell need only be free of objects and wall objects, so a corpse may lie on
// the portal where its owner fell. Any other cell must have no portal.
std::optional<Point> cell_for_corpse(const Game& game, Point cell) {
  if (holds_none_of(game, cell, {Layer::Object, Layer::WallObject})) return cell;

  const auto is_clear = [&](Point each) {
    return holds_none_of(game, each, {Layer::Object, Layer::Portal, Layer::Wall});
  };
  const auto nearer = [&](Point a, Point b) { return Distance(cell, a) < Distance(cell, b); };
  // The range doubles until something clear turns up, and the nearest clear cell wins. On a map 30
  // wide it tries 4, 8 and 16, then gives up.
  for (int range = 4; range <= game.map.size().w; range *= 2) {
    const std::vector<Point> clear = filtered(cells_of(cells_in_range(game, cell, range)), is_clear);
    if (!clear.empty()) return sorted(clear, nearer).front();
  }
  return std::nullopt;
}

// The order here becomes the order on the corpse: worn gear, the pack, then the light, which is
// kept outside `equip`. Pack items still name their old holder afterwards, so the caller must set
// a new one.
std::vector<EntityRef> strip(Game& game, Entity& character) {
  std::vector<EntityRef> belongings;
  for (const Slot slot : every<Slot>()) {
    if (character.character->equip[slot]) belongings.push_back(unequip_item(game, character, slot));
  }
  insert_table(belongings, std::exchange(character.container->inventory, {}));
  if (character.character->light_item) belongings.push_back(unequip_item(game, character, Slot::Light));
  return belongings;
}

void reincarnate_killers(Game& game, Entity& killer) {
  std::vector<EntityRef>& gang = party_of(killer).members;
  shuffle(game.random, gang);
  // The killer goes in first, so it is taken however the shuffle falls, with up to three others.
  // The list is finished before the first Reincarnate, because that call removes members from the
  // very party being walked.
  std::vector<EntityRef> heirs{killer.ref()};
  for (const EntityRef& member : gang) {
    if (member.get() != &killer && length(heirs) < most_reincarnated) heirs.push_back(member);
  }
  for (const EntityRef& heir : heirs) Reincarnate(game, *heir);
}

void last_member_died(Game& game, const Entity& member, Entity* killer) {
  game.frontend().set_death_screen(killer);
  TextPanes& panes = game.host.text_panes;
  panes.hide_prompt();
  panes.set_tap_hook([&game, &panes] {
    panes.set_tap_hook({});
    panes.hide_text();
    game.frontend().show_death_screen();
  });
  narrate(game, killer == &member ? self_kill_text : random_message(game.random, MessageKind::Death));

  game.env.skip_save_game = true;
  game.env.party_fallen = true;
  // When the last member killed itself, nobody inherits and no party is told to forget.
  if (killer == &member) return;
  if (killer && killer->party() && !in_main_party(*killer)) reincarnate_killers(game, *killer);
  for (const auto& [key, party] : game.npc.parties) party->forget(game.main_party);
}

}  // namespace

void die(Game& game, Entity& character, Entity* killer) {
  const EntityRef kept = character.ref();
  // Asked before CharacterDidDie, which may bring killers into the main party and so change its
  // size.
  const bool was_last = in_main_party(character) && game.main_party.size() == 1;
  character.character->dead = true;
  character.meters_shown = false;
  float_if_seen(game, character, "dead!", palette::red);
  hold(game, time_to_fall);

  CharacterDidDie(game, character, killer);
  remove_from_play(game, character);
  if (character.character->deadent != "none") {
    // A `did_die` that returns true stands in for the corpse; on false, or with none set, the
    // corpse is placed.
    const auto& did_die = character.behaviour().did_die;
    if (!did_die || !did_die(game, character)) place_corpse(game, character);
  }
  if (Party* party = character.party()) party->remove_member(character);

  if (was_last) {
    game.env.end_combat();
  } else if (!game.env.combat && game.env.is_actor(character) && game.main_party.leader()) {
    // The leader is looked up after the removal above, so control passes to a survivor when the
    // fallen one was acting outside combat.
    game.env.set_actor(*game.main_party.leader());
  }
}

void remove_from_play(Game& game, Entity& character) {
  game.env.fallen.push_back(character.ref());
  character.character->dead = true;
  game.map.remove(character);
  game.env.remove_combatant(character);
  game.ai.remove_active(character);
  drop_light(game, character);
}

void place_corpse(Game& game, Entity& character) {
  const EntityRef corpse = game.corpses.make(character.character->deadent);
  const auto cell = cell_for_corpse(game, character.cell());
  if (!cell) game.log.line("ERROR! Failed to place a corpse!");
  corpse->name = character.name + " corpse";
  corpse->opacity = 0;

  // Looked at before strip empties the pack. Gear that was merely worn brings no message and no
  // outline.
  if (!character.container->inventory.empty()) {
    float_if_seen(game, character, "dropped items!", palette::green);
    corpse->outline = Outline::Interesting;
  }
  const std::vector<EntityRef> belongings = strip(game, character);
  // Five belongings give 5 / 4 = 1.25, rounded up to 2 rows. With none there is still 1 row, since
  // ContainerOrder fails on an empty grid.
  const Size space{corpse_width, std::max(ceil_int(1.0 * length(belongings) / corpse_width), 1)};
  ContainerOrder(belongings, space);
  // The list goes in whole and not through ContainerInsert, so stacks of one name stay apart and
  // the cells just given out stay valid.
  for (const EntityRef& item : belongings) item->item.ensure().holder = corpse;
  corpse->container = {.space = space, .inventory = belongings, .stay_open = true, .show_inventory = true};
  // Sharing a cell is better than losing a key.
  place(game, corpse, cell.value_or(character.cell()));
}

void CharacterDidDie(Game& game, Entity& character, Entity* killer) {
  if (killer && killer->character.view().record) ++killer->character->record->kills[character.race];

  if (!in_main_party(character)) {
    // Apart from the killer's own record above, an outsider's death counts only when a main party
    // member dealt it.
    if (!killer || !in_main_party(*killer)) return;
    ++game.env.kills;
    if (const std::string& closing = character.character->death_text; !closing.empty()) narrate(game, closing);
    return;
  }
  ++game.env.deaths;
  if (game.main_party.permadeath) save_survivors(game, character);
  // The dead member is still in the party here, so a size of 1 means that nobody is left.
  if (game.main_party.size() == 1) {
    last_member_died(game, character, killer);
  } else {
    game.host.text_panes.show_story(std::string{random_message(game.random, MessageKind::MemberDeath)});
  }
}

void Reincarnate(Game& game, Entity& character) {
  // Holds the creature between leaving its old party and joining the new one.
  const EntityRef kept = character.ref();
  if (Party* party = character.party()) party->remove_member(character);
  game.ai.remove_active(character);
  character.ai.reset();
  // What it wore as an enemy of the party would stay until it next stepped and the party looked round again.
  character.unmark();
  character.touch();

  Character& record = *character.character;
  record.reincarnated = true;
  std::map<int, int> kept_by_level;
  for (auto& [ident, copies] : record.spellbook) {
    // The count rises with each spell of a level: of seven at one level, the first five in book
    // order keep one copy, and the other two drop to 0 but stay listed.
    copies = ++kept_by_level[game.spells.at(ident).level] <= spells_kept_per_level ? 1 : 0;
  }
  record.queued_spells.clear();

  game.main_party.insert_member(kept);
  update_light(game, character);
}

void load_corpses(Game& game) {
  // These names are what a character's `deadent` gives to place_corpse to pick its corpse.
  ProtosAddList(game.corpses, {{"corpse01", LoadTerrain(game, {.name = "corpse"}, {"bones03"})},
                               {"corpse02", LoadTerrain(game, {.name = "corpse"}, {"bones01"})}});
}

}  // namespace tarnwick
