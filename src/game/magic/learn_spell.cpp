/*
 * Teaches a party member the spell of a book, or raises the rank of one already known, and uses up
 * the book. The same test, can_learn, decides whether the action is valid, which outlines the
 * members get and whether the lesson goes ahead, so the three agree. The book goes last, after
 * teach has succeeded, so a cancelled choice or a refused learner leaves it where it was.
 */
#include "game/action/action_registry.h"
#include "game/base/cells.h"
#include "game/base/env.h"
#include "game/base/feedback.h"
#include "game/character/containers.h"
#include "game/character/party.h"
#include "game/character/spellbook.h"
#include "game/magic/cast.h"
#include "game/magic/magic_commands.h"
#include "game/magic/spell_effects.h"
#include "host/map/map.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

enum class Lesson { None, Learn, LevelUp };

// A level 1 spell needs 12, a level 3 spell 18.
int intelligence_needed(const Spell& spell) { return 9 + 3 * spell.level; }

// A spell listed in no_spells is refused first, even to somebody who knows it. Intelligence counts
// only for the first lesson, so a known spell can gain ranks whatever the stat is now.
Lesson can_learn(const Game& game, const Entity& learner, const Spell& spell) {
  const Character& record = *learner.character;
  if (record.no_spells.contains(spell.ident)) return Lesson::None;
  if (knows_spell(game, learner, spell.name)) {
    // A rank below 1 counts as 1, so a spell whose max_ranks is 1 can never be leveled up.
    return std::max(spell_rank(learner, spell), 1) < spell.max_ranks ? Lesson::LevelUp : Lesson::None;
  }
  return record.stats[Stat::Int] >= intelligence_needed(spell) ? Lesson::Learn : Lesson::None;
}

Outline outline_for(Lesson lesson) {
  if (lesson == Lesson::None) return Outline::None;
  return lesson == Lesson::Learn ? Outline::Interesting : Outline::Neutral;
}

class LearnSpell : public Action {
 public:
  explicit LearnSpell(Game& game)
      : Action{game,
               {.name = "learn spell",
                .ident = "learn_spell",
                .dur = Duration::Long,
                .item_action = true,
                .help_topic = "learn_spell"}} {}

  Validity validate() override {
    // The ident is looked up with find before gains runs, because spell() goes through at, which
    // fails on an unknown one.
    if (game().env.combat || !game().spells.find(target().item.view().spell)) return false;
    const auto gains = [&](const EntityRef& member) { return can_learn(game(), *member, spell()) != Lesson::None; };
    return any_of(party_of(actor()).members, gains) ? Validity{true} : Validity{"can't learn"};
  }

  Outcome perform() override {
    Frontend& frontend = game().frontend();
    const bool pane_was_open = frontend.open_pane() == Pane::Right;
    if (pane_was_open) frontend.swipe(Direction::Right, false);

    const EntityRef learner = choose_learner();
    if (!learner || !teach(*learner)) return cancel;
    use_up_book();
    if (pane_was_open) frontend.swipe(Direction::Left, false);
    return hidemain;
  }

 private:
  const Spell& spell() const { return game().spells.at(target().item->spell); }

  // A main party of one skips the prompt. Null stands for a cancelled prompt as well as for a cell
  // without a main party member, and perform cancels on both.
  EntityRef choose_learner() const {
    if (game().main_party.size() == 1) return game().main_party.leader();

    const std::vector<EntityRef> members = party_of(actor()).members;
    for (const EntityRef& member : members) member->outline = outline_for(can_learn(game(), *member, spell()));
    const auto choice = game().frontend().get_target({.message = cancellable(" select a character")});
    // Cleared before the choice is examined, so that cancelling leaves no outlines behind.
    for (const EntityRef& member : members) member->outline = Outline::None;
    if (!choice) return nullptr;

    EntityRef chosen = creature_at(game(), choice->cell);
    if (chosen && in_main_party(*chosen)) return chosen;
    float_text(game(), actor(), "select a party member", palette::red);
    return nullptr;
  }

  // Asks can_learn again, since the outlines are only a hint and any main party member can be
  // picked.
  bool teach(Entity& learner) const {
    const Lesson lesson = can_learn(game(), learner, spell());
    if (lesson == Lesson::None) {
      float_text(game(), learner, "cannot learn " + spell().name, palette::red);
      return false;
    }

    play_sound(game(), "learn", soft_volume);
    const std::string news = (lesson == Lesson::Learn ? "learned " : "leveled up ") + spell().name;
    animate_mod(game(), learner, news, palette::green, "sparkle_red");
    if (lesson == Lesson::Learn) {
      learner.character->spellbook[spell().ident] = 0;
    } else {
      ++learner.character->spellrank[spell().ident];
    }
    learner.changed();
    return true;
  }

  // A book in somebody's keeping leaves that container, one without a holder leaves the map.
  void use_up_book() const {
    if (const EntityRef holder = target().holder()) {
      ContainerRemove(*holder, target());
    } else {
      game().map.remove(target());
    }
  }
};

}  // namespace

void add_learn_spell(Game& game) { game.actions.add<LearnSpell>("learn_spell"); }

}  // namespace tarnwick
