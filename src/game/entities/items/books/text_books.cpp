/*
 * Makes the books that are studied for a lasting gain. TextBook gives each one the study action
 * and stores a lesson, a function that improves the reader, as the behaviour's apply. The adders
 * build titles, keys and help from table rows or fixed text and register the result at load time.
 * Lessons run later, when apply is called with a reader, so they capture by value what they need
 * from their row.
 */
#include "game/base/feedback.h"
#include "game/base/game.h"
#include "game/character/perception.h"
#include "game/entities/items/books/books.h"
#include "game/entities/readable.h"
#include "host/host.h"
#include "host/light/light.h"
#include "util/dice.h"
#include "util/lists.h"
#include "util/text.h"

namespace tarnwick {
namespace {

using Lesson = std::function<void(Game&, Entity& reader)>;

EntityRef TextBook(std::string title, Book fields, HelpText help, Lesson lesson) {
  EntityRef book = book_prototype(std::move(title), std::move(fields), std::move(help));
  // Looks at the stored text because fields was moved from on the line above. The sacred book
  // passes no text and so keeps the colour of its item prototype.
  if (!book->book->text.empty()) book->item->color = "green";
  Behaviour& behaviour = book->own_behaviour();
  behaviour.actions = {"study"};
  // Adapts the lesson to the signature of apply, dropping the entity in the middle, for which no
  // lesson has a use.
  behaviour.apply = [lesson = std::move(lesson)](Game& game, Entity&, Entity& reader) { lesson(game, reader); };
  return book;
}

void raise_skill(Game& game, Entity& reader, Skill skill) {
  ++reader.character->skills[skill];
  // For other skills the rank is the whole gain. Darkvision bears on what is lit, so the reader's
  // light and then the host's are brought up to date at once.
  if (skill != Skill::Darkvision) return;
  update_light(game, reader);
  game.host.light.update();
}

void raise_stat(Game& game, Entity& reader, Stat stat) {
  // Incremented before it is read, so score is the new value and the test for an even score below
  // concerns the stat after the gain.
  const int score = ++reader.character->stats[stat];
  if (stat != Stat::Con) return;
  constexpr int hp_for_a_point = 2;
  constexpr int hp_for_a_bonus = 5;
  // Going from 13 to 14 adds 2 + 5 = 7 hit points, and from 14 to 15 adds just 2, so two points in
  // a row bring 9. This raises the base value only.
  reader.character->hp.base += hp_for_a_point + (score % 2 == 0 ? hp_for_a_bonus : 0);
  game.host.light.update();
}

void bless(Game& game, Entity& reader) {
  Character& record = *reader.character;
  // Rolls for one of three gifts: a point in the stats, in the skills, or in both resistances. A 3
  // lands in the default branch. Each branch returns the result of float_text, which ends the case
  // without a break.
  switch (d3.roll(game.random)) {
    case 1:
      for (const Stat stat : every<Stat>()) {
        // Player characters have no wisdom, and gain none.
        if (stat != Stat::Wis || record.stats[stat] != 0) ++record.stats[stat];
      }
      return float_text(game, reader, "+1 stats!", palette::green);
    case 2:
      for (int& ranks : record.skills.values) ++ranks;
      return float_text(game, reader, "+1 skills!", palette::green);
    default:
      ++record.base_er;
      ++record.base_dr;
      return float_text(game, reader, "+1 resist!", palette::green);
  }
}

// A row has no name column, since add_skill_books derives title, text and key from the name of the
// skill.
struct Handbook {
  Skill skill;
  const char* help;
};

constexpr Handbook handbooks[]{
    {Skill::Sneak,
     "The author is unknown, which is the best review this book could have. Study it to raise @sneak@ by one. Enemies "
     "must @spot@ a sneaking character before they can do anything about it, and a blow at one who has not gains "
     "@attack@ and @damage@. Stay out of the @light@, and leave the plate armor at home."},
    {Skill::Spot,
     "Somebody has hidden the index. Study this book to raise @spot@ by one, and you will be quicker to notice "
     "@lurking enemies@, @secret doors@ and @treasure@ that others have walked past for centuries. It works best "
     "close up and in good @light@."},
    {Skill::Darkvision,
     "Printed in dark grey on black. Study it to raise @darkvision@ by one. Darkvision widens your @circle of light@, "
     "most of all while you @sneak@ with your torch out, and helps you to @spot@ whatever is standing just beyond it."},
    {Skill::PickLock,
     "The clasp is the first exercise. Study this book to raise @pick lock@ by one, and fewer @doors@ and @chests@ "
     "will insist on their keys. Locks get harder the deeper you go. A good set of @lock picks@ helps, whoever in the "
     "party carries it."},
    {Skill::PickPocket,
     "Stamped as the property of three different libraries. Study it to raise @pick pocket@ by one. Creep up on "
     "somebody with a full pack and help yourself, but practise first on those whom you could outrun: nobody takes "
     "being @robbed@ as a compliment."},
    {Skill::Climb,
     "Forty chapters on going up and a brief, regretful one on coming down. Study it to raise @climb@ by one. In "
     "fairness, there is little in @Tarnwick@ as yet that cannot be reached by the stairs."},
};

// Unlike a handbook, a manual spells out its name, because name_of supplies the key here and the
// longer word is used for the title and text.
struct Manual {
  Stat stat;
  const char* name;
  const char* help;
};

// There is no row for Wis, in keeping with the note in bless that player characters gain none.
constexpr Manual manuals[]{
    {Stat::Str, "strength",
     "Lifting this manual is the first lesson. Study it to gain a point of @strength@, which drives your @attack@ and "
     "@damage@ in @melee@ and helps you to keep your feet when something tries to @trip@ you."},
    {Stat::Dex, "dexterity",
     "The pages are very thin, and must be turned just so. Study them to gain a point of @dexterity@, which improves "
     "your @armor@, your @initiative@, your aim with a @bow@ and your ability to @sneak@."},
    {Stat::Con, "constitution",
     "Cold baths, mostly, and raw onions. Study this manual to gain a point of @constitution@, which raises your "
     "@hit points@, and sharpens the @darkvision@ and the @spot@ skill that keep you from @losing them@."},
    {Stat::Int, "intelligence",
     "The footnotes have footnotes. Study this manual to gain a point of @intelligence@, which decides what @level@ of "
     "@spell@ you can cast, adds to its @power@ and makes it harder to @resist@."},
};

}  // namespace

void add_move_books(Game& game) {
  struct MoveBook {
    const char* key;
    // Serves twice: as the index into the reader's bonuses and, made readable, as the name in the
    // title and text.
    const char* modifier;
    HelpText help = "";
  };
  const MoveBook books[]{
      {"power_strike_book", "power_strike"},
      {"flurry_book", "flurry"},
      {"spin_attack_book", "spin_attack"},
      {"shoot_book", "shoot"},
      {"snipe_book", "snipe"},
      {"rapid_shots_book", "rapid_shots", std::monostate{}},
      {"block_book", "block"},
      {"charge_book", "charge", std::monostate{}},
      {"trip_book", "trip_attack"},
  };

  ProtoGroup group;
  for (const MoveBook& row : books) {
    const std::string shown{Readable(row.modifier)};
    // Captures the modifier pointer and not the row. The books array is gone once this function
    // returns, but the literal that the pointer refers to lasts as long as the program, so the
    // lesson can still use it when the book is studied.
    const EntityRef book =
        TextBook("Book of " + shown, {.text = "+1 " + shown, .animation = "sparkorbit_blue", .one_char = true},
                 row.help, [modifier = row.modifier](Game&, Entity& reader) { ++reader.character->bonuses[modifier]; });
    insert_table(group, pictured(game, book, {{row.key, "book03"}}));
  }
  ProtosAddList(game.items, std::move(group));
}

void add_power_books(Game& game) {
  const EntityRef combat = TextBook(
      "book of combat", {.text = "+1 attack", .animation = "sparkorbit_green"},
      "An old sergeant's advice, much of it in capitals. Study it to raise your @attack@ by one. With a higher attack "
      "you @hit more often@, and in time you will fit more blows into a @flurry@.",
      [](Game&, Entity& reader) { ++reader.character->base_attack; });
  const EntityRef arcane = TextBook(
      "book of arcane", {.text = "+1 arcane", .animation = "sparkorbit_green"},
      "So you would like to be a wizard. How sweet. Study this, moving your lips if you must, and your @arcane@ will "
      "rise by one, which makes your spells @stronger@ and @wider@. Arcane never counts as less than 1, so even you "
      "had some. Do bear in mind that a spell still asks for enough @intelligence@, and that I am only one book.",
      [](Game&, Entity& reader) { ++reader.character->base_power; });
  // Both books use the picture book04, so the key, title and text are what tell them apart.
  ProtosAddList(game.items, combined_arrays(pictured(game, combat, {{"attack_book", "book04"}}),
                                            pictured(game, arcane, {{"arcane_book", "book04"}})));
}

void add_sacred_book(Game& game) {
  // Has no "+1" text like the others, because bless rolls for the gift when the book is studied
  // and nothing can be promised beforehand.
  const EntityRef book = TextBook(
      "sacred book", {},
      "Every page is blank until it is read, and whoever closes the last is not quite the one who opened the first.",
      bless);
  add_items(game, book, {{"sacred_book", "book06"}});
}

void add_skill_books(Game& game) {
  ProtoGroup group;
  for (const Handbook& row : handbooks) {
    // A skill named pick_lock gives the title "Handbook of pick lock" and the key pick_lock_book:
    // underscores become spaces in what is shown but stay in the key.
    const std::string key{name_of(row.skill)};
    const std::string shown = replaced(key, "_", " ");
    const EntityRef book =
        TextBook("Handbook of " + shown, {.text = "+1 " + shown, .animation = "sparkorbit_purple"}, row.help,
                 [skill = row.skill](Game& game, Entity& reader) { raise_skill(game, reader, skill); });
    insert_table(group, pictured(game, book, {{key + "_book", "book02"}}));
  }
  ProtosAddList(game.items, std::move(group));
}

void add_stat_books(Game& game) {
  ProtoGroup group;
  for (const Manual& row : manuals) {
    const std::string shown = row.name;
    // Of the books made with TextBook, these alone are given a language.
    const EntityRef book =
        TextBook("manual of " + shown, {.language = "common", .text = "+1 " + shown, .animation = "sparkorbit_yellow"},
                 row.help, [stat = row.stat](Game& game, Entity& reader) { raise_stat(game, reader, stat); });
    // The key has no underscore before its ending, unlike that of a handbook, so a stat named str
    // would give strmanual.
    insert_table(group, pictured(game, book, {{std::string{name_of(row.stat)} + "manual", "book01"}}));
  }
  ProtosAddList(game.items, std::move(group));
}

}  // namespace tarnwick
