#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/fwd.h"
#include "host/map/map_entity.h"

namespace tarnwick {

struct Prototype {
  std::string ident;
  EntityRef entity;
};

/// Prototypes that were registered together. The editor's palette shows them as one group.
using ProtoGroup = std::vector<Prototype>;

class Registry {
 public:
  /// The first prototype registered under the ident, or null.
  EntityRef find(std::string_view ident) const;
  /// A plain copy of it, or null.
  EntityRef clone(std::string_view ident) const;
  /// As clone, but an unknown ident is an Error.
  EntityRef make(std::string_view ident) const;

  const std::vector<ProtoGroup>& groups() const { return groups_; }

 private:
  friend void ProtosAddList(Registry& registry, ProtoGroup group);

  std::vector<ProtoGroup> groups_;
  std::map<std::string, EntityRef, std::less<>> first_;
};

/// Registering stamps the prototype's `ident`; one under two keys keeps the later.
void ProtosAdd(Registry& registry, std::string ident, EntityRef prototype);
void ProtosAddList(Registry& registry, ProtoGroup group);

/// Every prototype by ident, for rebuilding what was saved.
class Protos {
 public:
  /// Adds the registry's prototypes, each replacing an earlier one of its ident.
  void ProtosInstantiate(const Registry& registry);

  /// A few idents name both an item and an object; the layer on which the entity lay tells them apart.
  EntityRef find(std::string_view ident, Layer layer) const;
  /// The last one registered.
  EntityRef find(std::string_view ident) const;

 private:
  using ByIdent = std::map<std::string, EntityRef, std::less<>>;

  ByIdent last_;
  ByIdent last_but_items_;
};

void ProtosInstantiateAll(Game& game);

/// A creature with its equipment, loot, hit points and skills, or null for an unknown ident.
EntityRef generate_creature(Game& game, std::string_view ident);

}  // namespace tarnwick
