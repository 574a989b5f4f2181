/*
 * Builds a small game world from rows of text and lets a test drive it without a player. The
 * constructor attaches the scripted frontend, loads the content, enters the rules and only then
 * draws the rows and forms the party. Tests add further entities and run actions, while the
 * frontend answers targeting questions from queues filled beforehand. Floating texts and logged
 * faults are collected along the way, and the destructor compares the fault count with what the
 * test has acknowledged.
 */
#include "game/support/scene.h"

#include <gtest/gtest.h>

#include "game/action/action_registry.h"
#include "game/action/targeting.h"
#include "game/ai/ai.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/loaders.h"
#include "game/base/prototypes.h"
#include "game/base/startup.h"
#include "game/base/tiles.h"
#include "game/character/containers.h"
#include "game/character/equipment.h"
#include "game/character/npc.h"
#include "game/character/party.h"
#include "game/character/perception.h"
#include "host/light/light.h"
#include "host/view/floating_text.h"

namespace tarnwick {
namespace {

// Each answer is used once, in order; an exhausted script yields nullopt, which get_target and
// get_screen_target pass on as no choice.
template <class T>
std::optional<T> next_answer(std::deque<T>& script) {
  if (script.empty()) return std::nullopt;
  const T answer = script.front();
  script.pop_front();
  return answer;
}

}  // namespace

std::optional<TargetChoice> ScriptedFrontend::get_target(const TargetRequest& request) {
  ++questions;
  const auto cell = next_answer(taps);
  if (!cell) return std::nullopt;
  return choose_cell(game_, request, *cell);
}

std::optional<TargetChoice> ScriptedFrontend::confirm_fixed_target(const TargetRequest& request) {
  ++questions;
  // Only a tap on the source cell confirms. A tap elsewhere is still consumed, so it can't serve a
  // later question.
  if (next_answer(taps) != request.source) return std::nullopt;
  return fixed_choice(game_, request);
}

std::optional<ScreenTarget> ScriptedFrontend::get_screen_target(std::string_view) {
  ++questions;
  return next_answer(drops);
}

// Left opens the right pane only when no pane is open, and Right closes only that pane; other
// combinations change nothing.
void ScriptedFrontend::swipe(Direction direction, bool /*unlocked*/) {
  if (direction == Direction::Right && pane == Pane::Right) pane.reset();
  if (direction == Direction::Left && !pane) pane = Pane::Right;
}

// Members initialise in declaration order, so backend must stay declared before host: it reads
// *made, which is null once moved into host.
Scene::Scene(std::initializer_list<std::string_view> rows, Platform platform, std::unique_ptr<HeadlessBackend> made)
    : backend{*made}, host{std::move(platform), std::move(made)} {
  game.attach(frontend);
  // The callback holds this, so the scene must stay at one address while host can call it.
  host.floating_text.on_show = [this](const std::string& text) { floated_.push_back(text); };
  load_content(game);
  enter_rules(game);
  finish_entering_rules(game);

  enemy_party_ = game.npc.new_party();
  // One slot per hero sign, so party order follows the signs and not their position in the
  // drawing.
  heroes_.resize(4);
  Point cell{1, 1};
  for (const std::string_view row : rows) {
    for (const char sign : row) {
      draw(sign, cell);
      ++cell.x;
    }
    cell = {1, cell.y + 1};
  }

  // Closes the gaps of unused signs: with only '@' and '2' drawn, slots 0 and 2 become 0 and 1.
  std::erase(heroes_, nullptr);
  for (const EntityRef& member : heroes_) {
    // Runs before the insert, while back() is still the previous member, so the heroes form a
    // chain of followers.
    if (game.main_party.size() > 0) game.main_party.members.back()->character->follower = member;
    game.main_party.insert_member(member);
    update_light(game, *member);
  }
  if (heroes_.empty()) return;
  game.env.actor = heroes_.front();
  host.light.set_view_point(hero().cell());
  host.light.update();
}

Scene::~Scene() { EXPECT_EQ(game.log.faults(), faults_taken_) << game.log.last_fault(); }

void Scene::draw(char sign, Point cell) {
  if (sign == ' ') return;
  // Any sign but a space gets ground first, so '.' is plain grass and walls and characters stand
  // on a tile.
  game.map.set_tile(cell, game.tiles.at(sign == '~' ? "water02" : "grass01"));
  if (sign == '#') {
    place(game, LoadTerrain(game, {.opacity = 100, .cover = 100, .passable = 0, .layer = Layer::Wall}, {}), cell);
  } else if (sign == 'e') {
    enemy_party_->insert_member(enemies_.emplace_back(put_character("orc", cell)));
  } else if (const auto number = std::string_view{"@123"}.find(sign); number != std::string_view::npos) {
    // A hero sign should appear once; a repeat replaces the slot, and the earlier character never
    // joins the party.
    heroes_[number] = put_character("human", cell);
    heroes_[number]->character->record.emplace();
  }
}

EntityRef Scene::put_character(std::string name, Point cell) {
  EntityRef character = LoadCharacter(game, name, {.hp = {20, 20}, .stats = {{10, 10, 10, 10, 10}}}, {});
  // The copy must precede the move below, which gives up name.
  character->ident = name;
  character->race = std::move(name);
  place(game, character, cell);
  return character;
}

EntityRef Scene::put(std::string_view ident, Point cell) {
  const EntityRef prototype = game.protos.find(ident);
  require(prototype, fmt::format("no prototype '{}'", ident));
  EntityRef entity = prototype->clone();
  place(game, entity, cell);
  return entity;
}

EntityRef Scene::give(Entity& holder, std::string_view ident) {
  EntityRef item = game.items.make(ident);
  require(ContainerStow(holder, item), "no room for the item");
  return item;
}

EntityRef Scene::wear(Entity& wearer, std::string_view ident) {
  EntityRef item = game.items.make(ident);
  require(equip_item(game, wearer, item) != Equipped::No, "the item cannot be worn");
  return item;
}

// The creature joins enemies_ behind those drawn with 'e', so its index depends on both.
EntityRef Scene::spawn(std::string_view ident, Point cell, std::string_view build) {
  EntityRef creature = generate_creature(game, ident);
  require(creature, fmt::format("no creature '{}'", ident));
  apply_build(game, *creature, build);
  enemy_party_->insert_member(creature);
  game.ai.insert_active(*creature);
  place(game, creature, cell);
  return enemies_.emplace_back(creature);
}

void Scene::plan_walk(Point cell) { require(game.main_party.move(cell), "there is no way there"); }

void Scene::run(ActionRef action) {
  queue_first(game, std::move(action));
  settle();
}

ActionRef Scene::run(std::string_view key, Entity& actor, Target target) {
  // A key found in both registries resolves to the skill.
  const ActionRegistry& registry = game.skills.contains(key) ? game.skills : game.actions;
  ActionRef action = registry.make(key, actor.ref(), std::move(target));
  action->validate();
  run(action);
  return action;
}

void Scene::act(std::function<void()> body) {
  run(make_task(game, {.ident = "test"}, [body = std::move(body)] {
    body();
    return done;
  }));
}

// Empties the record, so each call returns only texts shown since the last one.
std::vector<std::string> Scene::floated() { return std::exchange(floated_, {}); }

std::string Scene::take_fault() {
  // Acknowledges every fault so far, not just the one returned; a later fault still fails the
  // destructor's check.
  faults_taken_ = game.log.faults();
  return game.log.last_fault();
}

}  // namespace tarnwick
