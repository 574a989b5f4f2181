/*
 * Fills the Game with the rules' content and wraps the start of play in setup steps. load_content
 * runs the loaders topic by topic and calls the optional interface hooks at two fixed points among
 * them. The loaders pass nothing to each other directly: they share the Game, so the order of the
 * calls is what lets a later loader find names that an earlier one registered. enter_rules logs
 * the folders, seeds the dice and sets the AI's silence, while finish_entering_rules loads
 * cursors, tiles and sound and reports on the spells.
 */
#include "game/base/startup.h"

#include "game/action/action_registry.h"
#include "game/action/combat/manoeuvre.h"
#include "game/action/combos/combos.h"
#include "game/action/commands/commands.h"
#include "game/action/offers.h"
#include "game/action/skills/skills.h"
#include "game/action/turns.h"
#include "game/ai/ai.h"
#include "game/base/audio_util.h"
#include "game/base/env.h"
#include "game/base/plugins.h"
#include "game/base/prototypes.h"
#include "game/base/tiles.h"
#include "game/base/triggers.h"
#include "game/character/death.h"
#include "game/character/movement.h"
#include "game/character/pather.h"
#include "game/dialog/talk.h"
#include "game/entities/items/items.h"
#include "game/entities/monsters/monsters.h"
#include "game/entities/objects/objects.h"
#include "game/generators/forest/forest_generator.h"
#include "game/magic/granted_power.h"
#include "game/magic/load_spells.h"
#include "game/magic/mushroom_items.h"
#include "game/magic/spell.h"
#include "game/treasure/pgc_treasure.h"
#include "game/treasure/unique_treasure.h"
#include "host/host.h"
#include "util/value.h"

namespace tarnwick {
namespace {

// Corpses and triggers load here too, between the skills and the commands. The standard actions
// are logged after the combat actions, once the action loaders above have finished.
void load_actions(Game& game) {
  add_path_actions(game);
  add_turn_actions(game);

  load_skills(game);
  LoadPlugins(game, "base/character/", {{"death", load_corpses}});
  load_triggers(game);

  load_commands(game);

  load_combat_actions(game);
  log_standard_actions(game);
  // What Env does is built into it.
  LoadPlugins(game, "base/environment/", {});
}

void load_magic(Game& game) {
  load_spells(game);
  LoadPlugins(game, "action/granted_power_actions/", {{"powers", load_powers}});
  load_combos(game);
}

void load_items(Game& game) {
  load_everyday_items(game);
  LoadPlugins(game, "entities/items/armor/", {{"armor", load_armor}});
  load_books(game);
  LoadPlugins(game, "entities/items/clothes/", {{"clothes", load_clothes}});

  load_mushrooms(game);

  LoadPlugins(game, "entities/items/potions/", {{"potions", load_potions}});
  LoadPlugins(game, "entities/items/weapons/", {{"weapons", load_weapons}});
}

/// The forest is the one generator; what the generators share is built into it.
void load_generators(Game& game) {
  for (const char* folder : {"generators/util/", "generators/map/", "generators/interface/", "generators/entities/"}) {
    LoadPlugins(game, folder, {});
  }
  // The decorators load from inside the generator's own loader, after load_forest_generator, so
  // they cannot run ahead of it.
  LoadPlugins(game, "generators/generators/developer/forest/", {{"generator", [](Game& owner) {
                                                                   load_forest_generator(owner);
                                                                   LoadPlugins(owner,
                                                                               "generators/generators/developer/"
                                                                               "forest/alcove_decorators/",
                                                                               {});
                                                                 }}});
}

/// The minds of the creatures are built into the AI: their folders have nothing left to load.
void load_minds(Game& game) {
  LoadPlugins(game, "AI/modules/", {});
  LoadPlugins(game, "AI/strategies/", {});
}

// Adds up each mushroom colour over the registered spells: two spells that ask for 2 and 1 red
// give red 3. A colour that no spell uses is still listed, with 0. It has to run after the spells
// are loaded, or every total is 0.
void log_ingredient_totals(Game& game) {
  Value totals = Value::table();
  for (const Flavor color : mushroom_colors) {
    int total = 0;
    for (const auto& [ident, spell] : game.spells.all()) {
      // The check keeps `at` from being asked for a colour that the spell does not list.
      if (spell.ingredients.contains(color)) total += spell.ingredients.at(color);
    }
    totals.set(name_of(color), total);
  }
  game.log.line("Ingredient requirements of all spells:");
  game.log.line("{}", Dump(totals));
}

}  // namespace

void load_content(Game& game, const InterfacePlugins& interface) {
  game.log.line("\n\n*** LOADING BASE PLUGINS... ***\n\n");
  game.pather.load_arrows();
  load_actions(game);
  load_objects(game);
  load_magic(game);
  load_items(game);
  load_monsters(game);
  load_minds(game);

  // Calling an empty std::function throws, and the default argument leaves both hooks empty, so
  // each is tested first.
  if (interface.panes_and_input) interface.panes_and_input();
  LoadPlugins(game, "dialog/actions/", {{"talk", add_talk_actions}});
  load_races(game);

  load_unique_swords(game);
  LoadPlugins(game, "generate/magic_treasure/", {});

  game.log.line("Instantiating protos...");
  // Runs after the objects, items, monsters, races and unique swords have loaded, and before the
  // editor hook and the generators. A loader that adds prototypes below this line would miss this
  // pass.
  ProtosInstantiateAll(game);

  if (interface.editor) interface.editor();
  load_generators(game);
}

void enter_rules(Game& game) {
  const Platform& platform = game.host.platform;
  game.log.line("Application folder = {}", platform.application_folder);
  game.log.line("Game data folder = {}", platform.data_folder);
  game.log.line("Resource folder = {}", platform.resource_folder);
  // Draws made before this line do not follow the platform's seed; after it, the same seed repeats
  // the same sequence.
  game.random.seed(platform.seed);
  game.ai.silent = platform.web;
}

void finish_entering_rules(Game& game) {
  game.log.line("\n\n*** FINISHED LOADING BASE PLUGINS! ***\n\n");
  game.env.load_cursors();
  LoadTiles(game);
  game.audio.load_songs();
  game.audio.load_FX();
  log_ingredient_totals(game);
  game.pgc_treasure.reset();
}

}  // namespace tarnwick
