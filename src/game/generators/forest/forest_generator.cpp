/*
 * Builds a whole forest world in one call to generate. First build lays out maps, buildings, caves
 * and dungeons, then fill adds scenery, treasure and creatures, and last the keys are moved to
 * where the party can get them. All steps share one Forest record and draw from the game's random
 * source, so changing their order also changes the world that a given seed yields. The record
 * outlives the call, and last_forest reads it.
 */
#include "game/generators/forest/forest_generator.h"

#include "game/action/action.h"
#include "game/base/audio_util.h"
#include "game/base/frontend.h"
#include "game/base/game.h"
#include "game/generators/forest/alcove_decorators/decorators.h"
#include "game/generators/forest/caves.h"
#include "game/generators/forest/drawing.h"
#include "game/generators/forest/dungeons.h"
#include "game/generators/forest/enemies.h"
#include "game/generators/forest/forage.h"
#include "game/generators/forest/ground.h"
#include "game/generators/forest/keys.h"
#include "game/generators/forest/maps.h"
#include "game/generators/forest/plots.h"
#include "game/generators/forest/progress.h"
#include "game/generators/forest/regions.h"
#include "game/generators/forest/stair_messages.h"
#include "game/generators/forest/treasure.h"
#include "game/generators/forest/vaults.h"
#include "game/generators/generator.h"
#include "game/treasure/pgc_treasure.h"
#include "game/treasure/treasure.h"
#include "host/host.h"
#include "host/light/light.h"
#include "host/sound/sound.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

constexpr int first_line_ms = 175;
constexpr int least_room_templates = 101;
constexpr int night_light = 2;

// Forgetting the used uniques comes first, so that those of an earlier world can appear again in
// this one.
void people_the_world(Forest& forest, const VaultRoles& roles) {
  Game& game = forest.game;
  game.generators.used_uniques.clear();
  generate_special_enemies(forest, roles.special_enemy_vaults);
  game.treasure.reset(TreasureMode::Indoor);
  game.treasure.gen_all(true);
  generate_enemies_in_dungeon_vaults(forest);
  generate_enemies_in_overworld(forest);
  generate_enemies_in_caves(forest);
  generate_enemies_in_reserved(forest);
  game.log.line("Generating enemies in dungeons");
  for (DungeonStack& stack : forest.dungeons) generate_enemies_in_dungeon(game, stack);
  generate_final_encounter(forest);
  generate_cave_building_guards(forest);
}

// Vacant cells of the cottage's largest room, in random order. The room's rect includes its walls,
// and the vacancy test drops whatever cells are occupied. A cottage without rooms makes at(0)
// throw.
std::vector<Point> cottage_floor(const Forest& forest) {
  const Rect room = largest_first(forest.reserved.cottage.rooms).at(0).rect;
  return shuffled(forest.random, vacant_cells(forest.game, room));
}

class ForestGenerator : public Generator {
 public:
  explicit ForestGenerator(Game& game) : Generator{game, "forest"}, progress_{game} {}

  // It lives in the generator because the Forest can be neither copied nor moved, and its records
  // point at each other. It is empty until the first generate.
  std::optional<Forest> last_attempt;

  // Clearing the progress is what lets generate run again.
  void init() override { progress_.clear(); }

  bool generate() override {
    game().log.line("forest:generate()");
    // Progress left from an earlier run means that a world was already begun, so the player gets a
    // notice and the present world is left alone.
    if (!progress_.empty()) {
      progress_.show_regeneration_notice();
      return false;
    }
    progress_.update_progress("Generating forest...");
    hold(game(), first_line_ms);
    game().pgc_treasure.record = {};
    game().generators.templates.scan(game().log, templates_folder(game()));

    // The previous Forest is destroyed here, and references into it end with it. The new one is in
    // place before build starts, so it is still there if a later step throws.
    Forest& forest = last_attempt.emplace(game());
    build(forest);
    fill(forest);
    // This waits until fill is done, so that no starting point lies on a cell that furniture or a
    // creature has taken.
    starting_points = cottage_floor(forest);
    // The search for keys walks the live map from the starting points, asks where the boss stands
    // and needs containers with room, so treasure and creatures must be in place by now.
    give_the_keys_a_way(forest, starting_points);
    log_distance_map(forest);
    post_creation(game());
    progress_.update_progress("Done!");
    game().frontend().hide_generation_progress();
    post_generate();
    return true;
  }

 private:
  void build(Forest& forest) {
    const GrownForest grown = build_maps(forest, progress_);
    progress_.update_progress("Digging underground caves");
    // The floor areas are found while the caves are dug but are used only near the end of build,
    // when the dungeons are divided.
    const std::vector<Rect> floor_areas = make_caves(forest, grown.dungeons);
    apply_heightmap(forest);
    progress_.update_progress(fmt::format("Generated map with {} regions", forest.regions.size()));
    categorize_regions(forest);
    draw_map_and_meta(forest);
    overworld_size = grown_overworld.size();

    // The templates were scanned in generate. Checking them here stops the run before the first
    // building is put: 100 rooms fail, 101 pass.
    require(length(game().generators.templates.rooms) >= least_room_templates, "Missing, or too few room templates!");
    put_buildings(forest, grown.reserved);
    put_cave_buildings(forest);
    make_dungeon_vaults(forest, progress_, grown.dungeon_vaults);
    connect_dungeon_vaults(forest);
    connect_overworld_to_top_caves(forest);
    game().log.line("Building dungeon network with {} floors.", floor_areas.size());
    divide_dungeon_floors(forest, floor_areas);
    make_dungeon_stacks(forest, progress_);

    progress_.update_progress("Creating environment maps");
    generate_env_map(forest);
    game().audio.load_songs();
  }

  void fill(Forest& forest) {
    decorate_regions(forest);
    // The alcove sites are kept because generate_treasure needs them further down.
    const std::vector<AlcoveSite> decorations = decorate_alcoves(forest, decorators_);
    scatter_fruit(forest);
    scatter_mushrooms(forest);
    // One assignment of roles serves the mushroom, fruit, treasure and special enemy steps, so
    // they all work from the same division of the groves.
    const VaultRoles roles = assign_vault_types(forest);
    generate_mushroom_patches(forest, roles.mushroom_patches);
    generate_fruit_patches(forest, roles.fruit_patches);

    progress_.update_progress("Generating treasure");
    generate_treasure(forest, decorations, roles.treasure_vaults);
    people_the_world(forest, roles);
    put_stair_messages(forest);
  }

  // Old light sources go before the night level is set, and update comes last so that it sees all
  // the changes.
  void post_generate() const {
    Host& host = game().host;
    host.sound.fade_out_music();
    game().log.line("Resetting all lights...");
    host.light.remove_all_sources();
    host.light.reset();
    host.light.set_ambient(night_light);
    host.light.update();
  }

  Progress progress_;
  // Made once with the generator and used again for each world.
  std::vector<AlcoveDecorator> decorators_ = alcove_decorators();
};

}  // namespace

void load_forest_generator(Game& game) { game.generators.insert("forest", std::make_unique<ForestGenerator>(game)); }

// The cast gives null for any other kind of generator, and that is tested before last_attempt is
// read. The reference holds until the next generate replaces the record.
const Forest& last_forest(const Generator& generator) {
  const auto* maker = dynamic_cast<const ForestGenerator*>(&generator);
  require(maker && maker->last_attempt, "no forest was generated");
  return *maker->last_attempt;
}

}  // namespace tarnwick
