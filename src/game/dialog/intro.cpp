/*
 * Builds the opening conversation as a graph of small functions, each returning one page of text
 * with the replies that lead on from it. One thread tells of the forest and another explains the
 * controls, and every page of either offers a way into the first page of the other, so the player
 * can cross between them and read pages again. The pages keep no state of their own; what depends
 * on the platform is read from the conversation passed in. start_intro loads the dialog, fetches
 * its record and queues it with the party leader as listener.
 */
#include "game/dialog/intro.h"

#include "game/base/game.h"
#include "game/dialog/talk.h"
#include "host/host.h"
#include "host/panels/text_panes.h"

namespace tarnwick {
namespace {

using Entry = std::optional<DialogEntry>;

// Declared ahead because the shared replies below point to these two pages, while the pages in
// turn list those replies.
Entry forest1(const Conversation&);
Entry how_to_play1(const Conversation&);

// Names no page to go on to, unlike the two replies after it.
const DialogResponse skip{"@skip@"};
const DialogResponse how_to_play{"How do I play?", how_to_play1};
const DialogResponse about_the_forest{"Tell me about the forest.", forest1};

Entry how_to_play3(const Conversation& talk) {
  const std::string& home_page = talk.game.host.platform.home_page;
  // With an empty home_page the text ends after the sentences on help mode; otherwise a blank line
  // and the address are added. As the last page on the controls it closes with a done reply in
  // place of skip.
  return DialogEntry{
      "When in doubt, use the @help icon@ in the bottom left corner. While help mode is on, tapping a creature, an "
      "item, a menu entry or a spell explains it instead of using it." +
          (home_page.empty() ? "" : fmt::format("\n\nThere is more to read at @{}@.", home_page)),
      {about_the_forest, {"@done@"}}};
}

Entry how_to_play2(const Conversation&) {
  return DialogEntry{
      "@Pinch@ to zoom in when you need to pick one thing out of a crowd. @Drag with two fingers@ to look around, "
      "and @tap with two fingers@ to come back to your character.",
      {{"What else should I know?", how_to_play3}, about_the_forest, skip}};
}

Entry how_to_play1(const Conversation& talk) {
  // The desktop page leads straight to how_to_play3, because how_to_play2 describes nothing but
  // finger gestures. The touch page below goes through how_to_play2 first.
  if (talk.game.host.platform.desktop) {
    return DialogEntry{
        "@Click the ground@ to walk there, and click a creature or a thing to see what you can do with it.\n\nThe "
        "@arrow keys@ bring in your screens: @right@ the inventory, @left@ the spellbook, @up@ the options and @down@ "
        "the quick actions.",
        {{"What else should I know?", how_to_play3}, about_the_forest, skip}};
  }
  return DialogEntry{
      "@Tap the ground@ to walk there, and tap a creature or a thing to see what you can do with it.\n\n@Swipe@ from "
      "an edge to bring in your screens: from the @right@ the inventory, from the @left@ the spellbook, from the "
      "@top@ the options and from the @bottom@ the quick actions.",
      {{"What else should I know?", how_to_play2}, about_the_forest, skip}};
}

// The end of the chain that runs from forest1 through forest2 and forest3, so there is no further
// question to ask, just the way over to the controls and skip.
Entry forest4(const Conversation&) {
  return DialogEntry{
      "The dead, and worse things that were never alive. They keep the halls for their master, who has not seen the "
      "sun in a hundred years and does not mean to let you see it again.\n\nGo down when you are strong enough. "
      "@Find the necromancer, and slay him.@",
      {how_to_play, skip}};
}

Entry forest3(const Conversation&) {
  return DialogEntry{
      "Cellars, crypts and @dungeons@, dug by people whom nobody remembers. Most end after a floor or two, and what "
      "was left in them may keep you alive.\n\nBut @two caves@ go on where the others stop. Their stairs lie in "
      "hidden groves, and they lead deepest of all.",
      {{"What lies below the caves?", forest4}, how_to_play, skip}};
}

Entry forest2(const Conversation&) {
  return DialogEntry{
      "It comes from below. Far under the roots a @necromancer@ is at his work, and the rot of it seeps up through "
      "the old @passages@. The beasts have tasted it, and the clans have gone mad with it. The farther you stray "
      "from home, the worse it grows.",
      {{"What are these passages?", forest3}, how_to_play, skip}};
}

Entry forest1(const Conversation&) {
  return DialogEntry{
      "You grew up in this @cottage@, and once you could walk to the lake and back by moonlight. Now there are "
      "tracks around the well each morning, and each morning they are closer to the door. The neighbours have "
      "stopped coming, and there is nobody left to send but you.",
      {{"Why is the forest so dangerous?", forest2}, how_to_play, skip}};
}

Entry intro1(const Conversation&) {
  return DialogEntry{
      "A sickness has come over the forest of @Tarnwick@. Its roads are no longer safe by day, and one by one its "
      "@villages@ have barred their doors and fallen silent.\n\nThis morning you took down your weapons and resolved "
      "to put an end to it.",
      {about_the_forest, how_to_play, skip}};
}

// Stands outside the graph of pages: it returns no entry and writes one line to the host's text
// panes. It reaches the dialog as the last field of the record below.
void forebode(const Conversation& talk) {
  talk.game.host.text_panes.show_prompt("Far beneath your feet, something stirs...");
}

}  // namespace

// Keep this ident equal to the one that start_intro looks up. StartDialog also copies it into the
// talker that it makes for the record.
DialogRecord intro_dialog() { return {"intro", intro1, forebode}; }

void start_intro(Game& game, Entity& leader) {
  // The load comes first so that the lookup on the next line has a record to find, since its
  // result is dereferenced at once.
  LoadDialog(game, "intro");
  StartDialog(game, *GetDialog(game, "intro"), leader);
}

}  // namespace tarnwick
