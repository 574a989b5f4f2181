/*
 * Copies entities with their belongings, shares behaviours until one is to be altered, and passes
 * the mark for saving up to whatever holds the entity.
 */
#include "game/base/entity.h"

#include "game/character/party.h"

namespace tarnwick {
namespace {

void clone_belongings(const EntityRef& owner) {
  if (owner->container) {
    for (EntityRef& held : owner->container->inventory) {
      // The copied list still points to the original's items, so each is replaced by its own
      // clone. A bag within a bag is handled by the recursion. The holder is set afterwards,
      // because clone() clears it.
      held = held->clone();
      held->item.ensure().holder = owner;
    }
  }
  if (!owner->character) return;

  const auto clone_worn = [&](EntityRef& worn) {
    if (!worn) return;
    worn = worn->clone();
    worn->item->wielder = owner;
  };
  for (EntityRef& worn : owner->character->equip.values) clone_worn(worn);
  clone_worn(owner->character->light_item);
}

}  // namespace

EntityRef Entity::clone() const {
  const auto copy = std::make_shared<Entity>(*this);
  copy->light_source = nullptr;
  if (copy->item) {
    copy->item->holder.reset();
    copy->item->wielder.reset();
  }
  if (copy->character) {
    copy->character->party.reset();
    copy->character->follower.reset();
    copy->character->path = nullptr;
  }
  if (copy->ai) copy->ai->strategy = nullptr;
  clone_belongings(copy);
  return copy;
}

const Behaviour& Entity::behaviour() const {
  static const Behaviour none;
  return behaviour_ ? *behaviour_ : none;
}

Behaviour& Entity::own_behaviour() {
  // A count of 0 means that there is none yet, and above 1 that it is shared; both get a fresh
  // copy.
  if (behaviour_.use_count() != 1) behaviour_ = std::make_shared<Behaviour>(behaviour());
  return *behaviour_;
}

Party* Entity::party() const { return character ? character->party.lock().get() : nullptr; }

// Climbs one owner at a time: a coin in a bag in a hero's pack reaches the bag, then the hero,
// whose party is marked.
void Entity::changed() {
  if (const EntityRef owner = holder() ? holder() : wielder()) {
    owner->changed();
  } else if (Party* own = party()) {
    own->touched = Touched::Yes;
  } else {
    touch();
  }
}

}  // namespace tarnwick
