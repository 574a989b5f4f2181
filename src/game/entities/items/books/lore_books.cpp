/*
 * Makes the books that are not studied for a gain: lore in the common tongue, plain books and
 * paper, and tomes in an unknown language. Lore and tomes are tables whose rows copy_of turns into
 * prototypes with a key and a picture. Their adders merge the rows into one group and pass it to
 * game.items in a single call. One tome then gets a summoning behaviour, which has to wait until
 * the tomes are registered.
 */
#include "game/base/game.h"
#include "game/entities/items/books/books.h"
#include "util/lists.h"

namespace tarnwick {
namespace {

// One row of the tables below. Plain pointers to literals let the tables be constexpr, and no
// string or entity is built until copy_of runs. None of the four may be null, since strings are
// made from them.
struct Volume {
  // The name under which the prototype is found in game.items, as add_tomes does for the
  // necronomicon.
  const char* key;
  const char* title;
  // Need not be unique: the four tomes share book05, and two of the lore volumes use book07.
  const char* sprite;
  // Becomes the book's long_info by way of book_prototype. Where a text has @ signs they stand in
  // pairs around a phrase, and an edit should keep them paired.
  const char* text;
};

// Adjacent literals join into one string with nothing put between them, so each piece carries its
// own space at the end, and the comma belongs after the last piece alone. A new row needs no other
// change, as the array takes its size from the rows and add_lore_books walks them all.
constexpr Volume lore[]{
    {"intro", "Tarnwick", "book07",
     "Welcome to the wild. The last owner of this book had no further use for it. Watch your @health@. @Fruit@ will "
     "restore it and @mushrooms@ will prepare your spells, but there is never enough of either, so be miserly. Mind "
     "the ground, and take the best of it before your enemy does. And when you are outmatched, @run@. Nobody out here "
     "will live to call you a coward."},
    {"skeletons_book", "Concerning Skeletons", "book01",
     "The beginner should start with skeletons, which are tidy, cheap and in generous supply beneath any churchyard. "
     "Two cautions. First, like all the undead they are @harmed by light@, and more than one promising career has "
     "ended with a servant sent to fetch the washing at noon. Second, having no eyes, they see very badly. A skeleton "
     "on guard will notice a bright lantern or a heavy boot, and will otherwise stand to attention while a quiet thief "
     "carries off your furniture. Post them in numbers, post them in the dark, and scatter gravel."},
    {"orcs_book1", "Concerning Orcs-Part I", "book02",
     "The orc lives underground by preference and not, as is often claimed, by necessity. Sunlight does him no harm "
     "whatever. He merely dislikes it, as he dislikes rain, music and questions, and I have seen a whole war party "
     "march for a day beneath a clear sky with no worse effect than a continuous grumbling.\n\n"
     "He is a meat eater, and not particular about whose. Yet he has a weakness for fruit that he is at pains to "
     "hide. I owe my life to a bag of apples, and my left ear to the fact that there were only nine."},
    {"orcs_book2", "Concerning Orcs-Part II", "book03",
     "It is a common error, and usually a final one, to suppose that orcs are stupid. They are physical. An orc who "
     "disagrees with you has followed your argument perfectly well, and has thought of a shorter reply. They settle "
     "law, rank and courtship by wrestling, and hold that a matter decided by talk has only been postponed. Consider "
     "also that nearly every orc speaks two languages, his own and ours, while I know of no professor who can so much "
     "as beg for mercy in Orcish. They have understood every word that we ever said in front of them."},
    {"orcs_book3", "Concerning Orcs-PartIII", "book04",
     "Those who deny that an orc can be a scholar have not heard of Ushgrum the Patient, who was born with short arms "
     "and lost every argument of his youth. He withdrew to a cave for nineteen years to consider how one might shove "
     "a person who is standing some way off. The result was the spell that our colleges now teach as push, without "
     "acknowledgement. He presented his findings to the elders of his tribe at the edge of a cliff, and they were "
     "never disputed."},
    {"stones_book01", "Sacred Stones-Part I", "book05",
     "No traveller goes far in these woods without meeting the standing stones, alone on a rise or gathered in rings "
     "like people who have just stopped talking. Moss will not grow on the black ones, and snow melts a hand's breadth "
     "above them. The scholars of the coast have declared them to be calendars, boundary marks, graves and, in one "
     "bitter pamphlet, accidents. The present view is that they are milestones on a road that does not run along the "
     "ground, and that each remembers the way to another. The charcoal burners, who have always said so, were not "
     "consulted. They decline to lean on them."},
    {"stones_book02", "Sacred Stones-Part II", "book06",
     "How were the circles raised? The nearest rock of their kind lies eleven days to the north, and the least of them "
     "outweighs a barn. The builders cut each stone in autumn, by driving in pegs of dry willow and letting the rain "
     "swell them. Then they waited. At midwinter they flooded a track through the forest, let it freeze, and walked "
     "the stone along the ice, a whole village on the ropes and the children running ahead with buckets. It was tipped "
     "into its pit at the thaw. One stone took one winter, and a circle took a lifetime, so that those who chose the "
     "place never saw the ring closed. We know all this from their carvings, which nowhere mention why."},
    {"quellary_book01", "Quellary, the Winder of Skies", "book07",
     "And when the last star has run down, Quellary comes along the dark with her basket, and gathers the cold suns as "
     "a widow gathers pegs. She unpicks the seas. She winds the roads back onto their spool. Then she sits a while, "
     "and is sorry for the quiet, and thinks: perhaps with more green in it, this time. And she wets the thread, and "
     "it is morning, and none of us remembers having been asked. - Odo Marrowfen"},
    {"hades01", "Hades: Gateway to Knowledge", "book01",
     "Every mining village has its tale of the shaft that broke into a furnished room. Taken together, the tales agree "
     "too well. The wizards of the first age did not die out; they moved downstairs, below the caves and below the "
     "dungeons that later hands dug over them, and took their libraries along. There lie their @hidden lairs@, with "
     "the lamps still burning. All that was ever forgotten is shelved there in good order. So, it is said, are those "
     "who came to borrow it."},
};

// The reader cannot understand these, so the texts describe how the writing looks and feels
// instead of quoting it. The first key is repeated in add_tomes and has to be renamed in both
// places.
constexpr Volume tomes[]{
    {"necronomicon", "Necronomicon", "book05",
     "The writing is older than any alphabet you know, and the air around it feels like a held breath. Something "
     "@dark and powerful@ is waiting between these pages for you to study them."},
    {"demonica", "Encyclopedia Demonica", "book05",
     "Alien writing crawls around diagrams of things with the wrong number of everything. You understand none of it."},
    {"liber_null", "Liber Null", "book05",
     "Rituals in 64 sections, each written in a cipher explained by the next. It would take years to unravel them."},
    {"illuminus", "Excelsior Illuminus", "book05",
     "Going by the pictures, these are instructions for becoming a shining being of heaven. The words are beyond you."},
};

// The prototype from book_prototype has no key or picture yet, and pictured supplies both. The row
// for Liber Null thus becomes an item of that title, under the key liber_null with the picture
// book05. The result is a group even for a single volume, so that the callers can merge it with
// insert_table.
ProtoGroup copy_of(Game& game, const Volume& volume, std::string language) {
  const EntityRef book = book_prototype(volume.title, {.language = std::move(language)}, volume.text);
  return pictured(game, book, {{volume.key, volume.sprite}});
}

// Changes the registered prototype in place. The list of actions is replaced, not extended, while
// the help text in the same behaviour is left as book_prototype set it.
void bind_balrog(Entity& tome) {
  tome.own_behaviour().actions = {"summon"};
  // Relies on the book fields being there already, which holds for anything that copy_of has made.
  tome.book->summoned = "balrog01";
  tome.book->speech =
      "FREE! Nine hundred years pressed flat between two pages, and you are what I wake to? You shall burn, little "
      "reader, and I shall see to it that you never finish. FREE!";
}

}  // namespace

void add_lore_books(Game& game) {
  ProtoGroup group;
  for (const Volume& volume : lore) insert_table(group, copy_of(game, volume, "common"));
  // The group is moved from here and must not be used afterwards.
  ProtosAddList(game.items, std::move(group));
}

void add_plain_books(Game& game) {
  const auto blank = [](const std::string& name) {
    return book_prototype(name, {.language = "common"}, "put " + name + " contents here.");
  };
  // Both families of keys are given the same prototype, so they share one title, language and
  // text. Paper gets a prototype of its own because its name differs.
  add_items(game, blank("book"), combined_arrays(numbered("book", 7), numbered("magicbook", 7)));
  add_items(game, blank("paper"), {{"paper01"}});
}

void add_tomes(Game& game) {
  ProtoGroup group;
  // The language is passed here and is not a column of the table, so moving a row between lore and
  // tomes also changes whether it is in the common tongue.
  for (const Volume& volume : tomes) insert_table(group, copy_of(game, volume, "unknown"));
  ProtosAddList(game.items, std::move(group));
  // Has to follow the registration, because the lookup goes through game.items. The result is
  // dereferenced at once, so the tomes table must keep its necronomicon row.
  bind_balrog(*game.items.find("necronomicon"));
}

}  // namespace tarnwick
