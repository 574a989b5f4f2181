/*
 * Plans a route between two cells, lays a marker on each of its cells and darkens the world as the
 * leader walks. A request goes from `prepare_path` to `plan`, which clears the old preview,
 * searches, fills `steps` and draws the markers. `step_ents_` holds the markers now on the map in
 * path order, while `prev_step_ents_` keeps the coloured ones aside during a flash. `load_arrows`
 * has to run before the first preview, since the arrows are clones of what it stores.
 */
#include "game/character/pather.h"

#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/game.h"
#include "game/character/attributes.h"
#include "game/character/map_checks.h"
#include "host/host.h"
#include "host/light/light.h"
#include "host/map/map.h"
#include "host/panels/text_panes.h"
#include "host/queue/timers.h"
#include "host/view/sprites.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

// The first coordinate grows southwards and the second westwards, so {0, -1} is east. The names
// also become part of the arrows' frame names.
constexpr std::pair<std::string_view, Point> compass[] = {{"NE", {-1, -1}}, {"N", {-1, 0}}, {"NW", {-1, 1}},
                                                          {"E", {0, -1}},   {"W", {0, 1}},  {"SE", {1, -1}},
                                                          {"S", {1, 0}},    {"SW", {1, 1}}};

struct DuskStage {
  int after_steps;
  int ambient;
  std::string_view message;
};

// Searched from the top for the first count that is exceeded: at 250 steps the last row still
// applies, at 251 the sun has set. The last row catches every smaller count, so a stage is found;
// new rows must keep the counts falling.
constexpr DuskStage latest_first[] = {{3000, 0, "Night has fallen"},
                                      {1750, 1, "The dusk deepens..."},
                                      {750, 2, "It's getting darker..."},
                                      {250, 3, "The sun has set..."},
                                      {std::numeric_limits<int>::min(), 4, ""}};

// Frames count up to the peak and back down: 01, 02, 03, 04, 03, 02, 01 for bright arrows, and up
// to 10 for the other colours.
EntityRef load_arrow(Sprites& sprites, ArrowColor color, std::string_view direction) {
  const int peak = color == ArrowColor::Bright ? 4 : 10;
  std::vector<std::string> frames;
  for (int frame = 1; frame < 2 * peak; ++frame) {
    frames.push_back(fmt::format("cursors/{}arrow/{}{:02}", name_of(color), direction, peak - std::abs(peak - frame)));
  }
  const auto arrow = std::make_shared<Entity>();
  arrow->sprites = {sprites.add_animation(fmt::format("arrow_{}_{}", name_of(color), direction), frames)};
  arrow->set_layer(Layer::Mark);
  return arrow;
}

/// `step` counts from 1.
ArrowColor color_of_step(const Game& game, const Entity& walker, int step) {
  if (!game.env.combat) return ArrowColor::Green;
  const bool partial = walker.character->partial;
  const int squares = step + walker.character->movement;
  // With speed 6 and 2 squares walked, step 3 makes 5 squares and is green, steps 4 to 10 are red,
  // and step 11 makes 13, more than twice the speed, so gray. Once the partial action is spent,
  // step 4 is the last that isn't gray.
  if (squares > (partial ? 1 : 2) * speed(walker)) return ArrowColor::Gray;
  return partial || squares >= speed(walker) ? ArrowColor::Red : ArrowColor::Green;
}

EntityRef end_marker(Game& game, ArrowColor color) {
  const CursorColor same = *enum_named<CursorColor>(name_of(color));
  EntityRef marker = game.env.cursor(same).proto()->clone();
  marker->set_layer(Layer::Mark);
  return marker;
}

}  // namespace

void PatherUtil::load_arrows() {
  Sprites& sprites = game_.host.sprites;
  for (const ArrowColor color : every<ArrowColor>()) {
    for (const auto& [direction, step] : compass) arrows_[{color, step}] = load_arrow(sprites, color, direction);
  }
  std::vector<std::string> frames;
  for (int frame = 0; frame <= 8; ++frame) frames.push_back(fmt::format("cursors/unable/unable{:02}", frame));
  frames.emplace_back();
  unable_ = sprites.add_animation("unable", frames);
}

// Clones, because each marker sits on a cell of its own. Just the eight steps to a neighbouring
// cell are stored, so the preview needs paths without jumps.
EntityRef PatherUtil::solver(ArrowColor color, Point step) const {
  const auto found = arrows_.find({color, step});
  return found == arrows_.end() ? nullptr : found->second->clone();
}

bool PatherUtil::prepare_path(Entity& character, Point from, Point to) {
  // A dragged pointer asks again and again, and a failing search is the dearest. Any change to the map may open a way.
  const Request request{from, to, game_.map.revision(game_.map.bounds())};
  if (last_failed_path_ == request) return false;
  if (plan(character, from, to)) return true;
  last_failed_path_ = request;
  return false;
}

// A cell off the map leaves the old preview standing; any later failure has already cleared it.
bool PatherUtil::plan(const Entity& character, Point from, Point to) {
  if (!game_.map.contains(from) || !game_.map.contains(to)) return false;
  clear_steps();
  if (!CheckPassable(game_, to, &character)) return false;
  if (from == to) {
    game_.log.line("Setting path from ({}, {}) to ({}, {}) returned ZERO steps!", from.x, from.y, to.x, to.y);
  }
  const std::vector<Point> path = find_path(game_, from, to, &character);
  if (path.empty()) return false;

  steps->assign(path.begin(), path.end());
  dest = to;
  show_preview(character);
  return true;
}

void PatherUtil::show_preview(const Entity& character) {
  int number = 0;
  for (auto cell = steps->begin(); cell != steps->end(); ++cell) {
    const ArrowColor color = color_of_step(game_, character, ++number);
    const bool last = cell + 1 == steps->end();
    const EntityRef marker = last ? end_marker(game_, color) : solver(color, cell[1] - *cell);
    marker->set_cell(*cell);
    // The coloured marker is set aside with its cell noted, so that the end of the flash can put
    // it there. The end marker has no bright form and is laid at once.
    if (flash_) prev_step_ents_.push_back(marker);
    put_marker(flash_ && !last ? solver(ArrowColor::Bright, cell[1] - *cell) : marker, *cell);
  }
}

void PatherUtil::put_marker(const EntityRef& marker, Point cell) {
  place(game_, marker, cell);
  step_ents_.push_back(marker);
}

void PatherUtil::take_markers_off() {
  for (const EntityRef& marker : std::exchange(step_ents_, {})) game_.map.remove(*marker);
}

void PatherUtil::flash_path() {
  constexpr int flash_time = 1000;
  // A flash may still be running. Without this, its bright arrows would be saved as the ones to
  // bring back.
  restore_prev_step_ents();
  prev_step_ents_ = step_ents_;
  take_markers_off();
  for (std::size_t next = 1; next < steps->size(); ++next) {
    const Point cell = (*steps)[next - 1];
    put_marker(solver(ArrowColor::Bright, (*steps)[next] - cell), cell);
  }
  flash_ = true;
  game_.host.timers.after(flash_time, [this] {
    flash_ = false;
    restore_prev_step_ents();
  });
}

void PatherUtil::restore_prev_step_ents() {
  if (prev_step_ents_.empty()) return;
  take_markers_off();
  for (const EntityRef& marker : std::exchange(prev_step_ents_, {})) put_marker(marker, marker->cell());
}

void PatherUtil::clear_steps() {
  take_markers_off();
  prev_step_ents_.clear();
  // A new list instead of emptying the old one, which a walker may still be following as its path.
  steps = std::make_shared<Steps>();
}

void PatherUtil::pop_step() {
  // The coloured markers must be back first, or the end of the flash would lay the removed one on
  // the map again.
  restore_prev_step_ents();
  if (const auto marker = pop_front(step_ents_)) game_.map.remove(**marker);
}

void PatherUtil::stop_moving() {
  if (const EntityRef character = walker.lock()) character->character->path = nullptr;
}

void PatherUtil::leader_step_taken(const Entity& leader) {
  ++steps_taken;
  const DuskStage& stage = *first(latest_first, [&](const DuskStage& each) { return steps_taken > each.after_steps; });
  const bool outdoors = game_.map.environment(leader.cell()) == Environment::OpenAir;
  // The stage is stored indoors too, so one that begins under a roof isn't announced on coming
  // out.
  if (natural_ambient != stage.ambient && outdoors && !stage.message.empty()) {
    game_.host.text_panes.show_prompt(std::string{stage.message});
  }
  natural_ambient = stage.ambient;
  game_.host.light.set_ambient(stage.ambient);
}

}  // namespace tarnwick
