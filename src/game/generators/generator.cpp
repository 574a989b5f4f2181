/*
 * Keeps generators in the order they were registered and looks them up by ident, and prepares the
 * environment grid and touched marks of a new world.
 */
#include "game/generators/generator.h"

#include "game/base/env.h"
#include "game/base/game.h"
#include "game/character/npc.h"
#include "game/character/party.h"
#include "game/persistence/archiver.h"
#include "host/map/map.h"

namespace tarnwick {

void Generators::insert(std::string ident, std::unique_ptr<Generator> generator) {
  generator->ident = std::move(ident);
  registered_.push_back(std::move(generator));
}

// Of two generators with the same ident, the one inserted first is found. An unknown ident is an
// error, never a null result.
Generator& Generators::find(std::string_view ident) const {
  for (const auto& generator : registered_) {
    if (generator->ident == ident) return *generator;
  }
  fail("Logic Error! Searching for an unknown generator is an error.");
}

Generator& Generators::first() const {
  require(!registered_.empty(), "no generator is registered");
  return *registered_.front();
}

// Takes the size the map has at this moment and replaces any earlier grid.
void create_environment_map(Game& game) { game.env.map = Grid<EnvCell>{game.map.size()}; }

void post_creation(Game& game) {
  game.archiver.init_blocks(Touched::Yes);
  for (const auto& [ident, party] : game.npc.parties) party->touched = Touched::Yes;
}

}  // namespace tarnwick
