/*
 * Turns the creature tables into registered prototypes. Kindred::add runs load on each member,
 * which settles race and images, builds the prototype, doubles its images for sneaking and hangs
 * the creature's hooks on its behaviour; the whole list then goes in as one group. The rest waits
 * until a creature is generated, when the hook made by furnisher gives it equipment, loot, hit
 * points, skills and a colour. Both halves number images from 1 and rely on the same count of
 * colours.
 */
#include "game/entities/monsters/creature.h"

#include "game/base/game.h"
#include "game/base/loaders.h"
#include "game/base/prototypes.h"
#include "game/character/attributes.h"
#include "host/host.h"
#include "host/view/sprites.h"
#include "util/value.h"

namespace tarnwick::bestiary {
namespace {

/// In the order of a creature's images.
std::vector<std::string_view> colors(std::string_view race) {
  if (race == "darkelf") return {"black", "blue", "brown", "purple", "red"};
  if (race == "human") return {"blue", "green", "orange", "purple", "red", "white"};
  if (race == "kobold" || race == "orc") return {"blue", "brown", "green", "purple", "red"};
  fail(fmt::format("the race '{}' has no colours", race));
}

SpriteNames variant_images(Game& game, std::string_view race, Variant request) {
  SpriteNames images;
  for (const std::string_view color : colors(race)) {
    // For darkelf, fighter, version 3 and black this gives darkelf/darkelf_fighter03_black. The 0
    // is literal, so versions are meant to be single digits. The version is read anew at each
    // call, so the loop below tests the lowered number.
    const auto name = [&] { return fmt::format("{0}/{0}_{1}0{2}_{3}", race, request.kind, request.version, color); };
    while (!game.host.sprites.find("creatures/" + name())) {
      if (--request.version < 1) {
        const Value dump = Value::record({{"kind", std::string{request.kind}}, {"version", request.version}});
        fail("unable to load sprite " + Dump(dump));
      }
    }
    images.push_back(name());
  }
  return images;
}

Character character_record(const Creature& creature) {
  return {.base_dr = creature.dr,
          .base_er = creature.er,
          .base_fr = creature.fr,
          .base_attack = creature.attack,
          .base_power = creature.power,
          .stats = creature.stats,
          .speed_base = creature.speed,
          .bonuses = creature.bonuses,
          .immune = creature.immune,
          .rage = creature.rage,
          .stoic = creature.stoic,
          .spellbook = creature.spells,
          .teleporter = creature.teleporter,
          .deadent = creature.deadent};
}

/// A band of orcs or of men is not all of one colour: the colours of the race go round in turn. They draw no dice,
/// so that a colour changes nothing else in the world.
class Wardrobe {
 public:
  explicit Wardrobe(int colors) : colors_{colors} {}

  void dress(Entity& self) {
    if (colors_ < 2) return;
    Character& record = *self.character;
    // With five colours the first creature gets image 1 and sneaking image 6, the fifth 5 and 10,
    // and the sixth 1 and 6 again. The counter sits behind a shared pointer, so copies of the hook
    // advance it together.
    record.natural_sprite = *next_ % colors_ + 1;
    record.sneaking_sprite = colors_ + record.natural_sprite;
    *next_ += 1;
    self.show_image(record.natural_sprite);
  }

 private:
  int colors_;
  std::shared_ptr<int> next_ = std::make_shared<int>(0);
};

/// Hit points come after the equipment, which may add to the constitution.
Hook<void> furnisher(const Creature& creature, int colors) {
  // The lists are copied because the creature may be a local of the function that adds it, gone by
  // the time this runs.
  return [equip = creature.equip, loot = creature.loot, skills = creature.skills, wardrobe = Wardrobe{colors}](
             Game& game, Entity& self) mutable {
    gen_equip(game, self, equip);
    gen_loot(game, self, loot);
    generate_hp(self);
    for (const auto& [which, ranks] : skills) self.character->skills[which] = ranks;
    wardrobe.dress(self);
  };
}

/// Each image gets a greyed one for sneaking, after them all, so that a creature that sneaks keeps its colour.
void add_sneaking_images(Game& game, Entity& prototype) {
  if (prototype.sprites.empty()) return;
  // Counted before the loop, which grows the same list. Five pictures become ten, and the grey of
  // image 2 is image 7.
  const int colors = static_cast<int>(prototype.sprites.size());
  for (int image = 1; image <= colors; ++image) {
    prototype.sprites.push_back(game.host.sprites.greyed(prototype.sprite(image)));
  }
  prototype.character->sneaking_sprite = colors + 1;
}

EntityRef load(Game& game, const Kindred& kindred, const Kindred::Member& member) {
  const Creature& creature = member.creature;
  const std::string_view race = creature.race.value_or(kindred.race);
  const auto* request = std::get_if<Variant>(&member.image);
  const SpriteNames images =
      request ? variant_images(game, race, *request) : SpriteNames{std::get<std::string>(member.image)};

  EntityRef prototype = LoadCharacter(game, creature.name, character_record(creature), images);
  prototype->race = race;
  add_sneaking_images(game, *prototype);

  Behaviour& behaviour = prototype->own_behaviour();
  // The creature's own text wins even when it is empty, so race_sheet_only silences the kindred's
  // text instead of falling through to it.
  if (const auto help = creature.long_info.value_or(kindred.long_info); !help.empty()) {
    behaviour.long_info = std::string{help};
  }
  // The list called images still holds just the coloured ones; counting prototype->sprites here
  // would let the wardrobe hand out grey ones as natural colours.
  behaviour.generate = furnisher(creature, static_cast<int>(images.size()));
  behaviour.custom_damage = creature.custom_damage;
  behaviour.did_die = creature.did_die;
  behaviour.sync = creature.sync;
  return prototype;
}

}  // namespace

void Kindred::add(Game& game, std::initializer_list<Member> members) const {
  ProtoGroup group;
  for (const Member& member : members) group.push_back({member.ident, load(game, *this, member)});
  ProtosAddList(game.creatures, std::move(group));
}

}  // namespace tarnwick::bestiary
