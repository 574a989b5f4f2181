/*
 * Turns lists of keys into prototypes that share a definition, and adjusts them with fittings. The
 * key helpers build the names, add loads one prototype for each key and runs the fittings on it,
 * and the group holds the results until its destructor hands them to the registry. The fitting
 * factories return closures that hold copies of their arguments, so they can outlive the call that
 * made them.
 */
#include "game/entities/objects/object_group.h"

#include "game/action/commands/lights.h"
#include "util/lists.h"

namespace tarnwick {

Keys numbered(std::string_view stem, int first, int last, const std::vector<std::string>& endings) {
  Keys keys;
  // Both ends count: "window", 1 to 2, with {"W", "S"} gives window01W, window01S, window02W and
  // window02S.
  for (int number = first; number <= last; ++number)
    insert_table(keys, facing(fmt::format("{}{:02}", stem, number), endings));
  return keys;
}

Keys facing(std::string_view stem, const std::vector<std::string>& endings) {
  return transformed_array(endings, [&](const std::string& ending) { return Keyed{std::string{stem} + ending}; });
}

Keys operator+(Keys a, const Keys& b) { return combined_arrays(std::move(a), b); }

void ObjectGroup::add(const Keys& keys, const Definition& definition, const std::vector<Fitting>& fittings) {
  for (const auto& [key, images] : keys) {
    const EntityRef prototype = LoadObject(game_, definition, images);
    // Fittings run in list order on the loaded prototype, so a later one can overwrite what an
    // earlier one set.
    for (const Fitting& fit : fittings) fit(*prototype);
    group_.push_back({key, prototype});
  }
}

void ObjectGroup::alias(std::string key, std::string_view existing) {
  // Prototypes of this group are not in the registry yet, so the group has to be searched first.
  const Prototype* here = first(group_, [&](const Prototype& each) { return each.ident == existing; });
  EntityRef prototype = here ? here->entity : registry_.find(existing);
  require(prototype, "an alias needs its prototype");
  group_.push_back({std::move(key), std::move(prototype)});
}

Fitting open_grid(Size space) {
  return [space](Entity& entity) { entity.container = {.space = space, .stay_open = true}; };
}

Fitting closed_grid(Size space) {
  return [space](Entity& entity) { entity.container = {.space = space}; };
}

Fitting offering(std::vector<std::string> actions) {
  return [actions](Entity& entity) { entity.own_behaviour().actions = actions; };
}

Fitting tagged(Tag tag) {
  return [tag](Entity& entity) { entity.set_tag(tag); };
}

Fitting with_help(HelpText help) {
  return [help](Entity& entity) { entity.own_behaviour().long_info = help; };
}

Fitting lamp(int intensity, Point offset) {
  return [=](Entity& entity) {
    entity.lamp = {.light_intensity = intensity, .light_offset = offset};
    // The hook captures nothing and reads the lamp of the entity it is given, so it suits every
    // entity that shares this behaviour.
    entity.own_behaviour().sync = [](Game& game, Entity& self) {
      const bool lit = self.lamp->light_state == State::Lit;
      if (lit) make_shine(game, self);
      if (self.lamp->blocking) self.set_passable(lit ? 10 : 100);
    };
  };
}

void show_state(Entity& entity, int image, int passable, std::optional<int> opacity) {
  // The test is for presence, not value: an opacity of 0 is set, while an absent one leaves the
  // old opacity alone.
  if (opacity) entity.opacity = opacity;
  entity.show_image(image);
  entity.set_passable(passable);
  entity.touch();
}

}  // namespace tarnwick
