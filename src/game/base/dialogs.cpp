/*
 * Finds the record that drives a talker's conversation. dialog_of() takes the ident from the
 * talker and answers the flavour record itself; other idents go through GetDialog(), which looks
 * in the game's registry and loads a built-in conversation on a miss. Both records defined here
 * answer an entry without responses, so their line is also the last.
 */
#include "game/base/dialogs.h"

#include "game/base/entity.h"
#include "game/base/game.h"
#include "game/dialog/intro.h"

namespace tarnwick {
namespace {

std::optional<DialogEntry> repeat_last_line(const Conversation& talk) {
  return DialogEntry{.text = talk.talker->talker.view().said.value_or("...")};
}

std::optional<DialogEntry> say_flavour_line(const Conversation& talk) {
  return DialogEntry{.text = talk.talker->talker.view().flavour_text};
}

const DialogRecord flavour_dialog{"flavour", say_flavour_line};

std::vector<DialogRecord> built_in_conversation(std::string_view name) {
  if (name == "intro") return {intro_dialog()};
  return {};
}

}  // namespace

const DialogRecord said_dialog{"said", repeat_last_line};

// The pointer stays good while more records are inserted, since a std::map does not move its
// elements. Loading the same ident again overwrites the record behind it.
const DialogRecord* Dialogs::find(std::string_view ident) const {
  const auto found = records_.find(ident);
  return found == records_.end() ? nullptr : &found->second;
}

void LoadDialog(Game& game, std::string_view name) {
  require(!name.empty(), "Can't load dialog ");
  const std::vector<DialogRecord> records = built_in_conversation(name);
  if (records.empty()) return game.log.line("Failed to load dialog {}, there is no such conversation", name);
  game.log.line("Inserting {} dialogs.", records.size());
  for (const DialogRecord& record : records) game.dialogs.insert(record);
}

// `ident` doubles as the name of the conversation to load. The second search is needed because
// loading may fail, or may register records under other idents.
const DialogRecord* GetDialog(Game& game, std::string_view ident) {
  if (!game.dialogs.find(ident)) LoadDialog(game, ident);
  return game.dialogs.find(ident);
}

void SetDialog(Game& game, Entity& entity, std::string_view ident) {
  if (!game.dialogs.find(ident)) return game.log.line("Unable to set {}'s dialog to {}", entity.name, ident);
  entity.talker.ensure().dialog = ident;
  entity.changed();
}

const DialogRecord* dialog_of(Game& game, const Entity& talker) {
  const std::string& ident = talker.talker.view().dialog;
  if (ident.empty()) return nullptr;
  return ident == flavour_dialog.ident ? &flavour_dialog : GetDialog(game, ident);
}

}  // namespace tarnwick
