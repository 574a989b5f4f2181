#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/fwd.h"
#include "host/view/color.h"

namespace tarnwick {

/// Who speaks with whom. A voice from nowhere is a talker that is not on the map.
struct Conversation {
  Game& game;
  EntityRef talker;
  EntityRef listener;
};

struct DialogEntry;

/// Answers what the talker says next, or nothing to end the conversation.
using DialogNode = std::optional<DialogEntry> (*)(const Conversation&);

struct DialogResponse {
  std::string label;
  /// Without one, choosing the response breaks the conversation off.
  DialogNode handler = nullptr;
};

/// Floats over the listener when the conversation is over.
struct DialogOverlay {
  std::string text;
  Color color = palette::yellow;
};

struct DialogEntry {
  std::string text;
  /// A last line has none.
  std::vector<DialogResponse> responses;
  std::optional<DialogOverlay> overlay;
};

struct DialogRecord {
  std::string ident;
  DialogNode talk_entry = nullptr;
  /// Called once, however the conversation ends.
  void (*escape)(const Conversation&) = nullptr;
};

/// Repeats the talker's last line.
extern const DialogRecord said_dialog;

/// The conversations that have been loaded.
class Dialogs {
 public:
  void insert(const DialogRecord& record) { records_[record.ident] = record; }
  const DialogRecord* find(std::string_view ident) const;

 private:
  std::map<std::string, DialogRecord, std::less<>> records_{{said_dialog.ident, said_dialog}};
};

/// Registers the records of the built-in conversation of that name afresh.
void LoadDialog(Game& game, std::string_view name);
/// Loads it if need be. Null when there is no such conversation.
const DialogRecord* GetDialog(Game& game, std::string_view ident);
/// Only to a record that is registered already.
void SetDialog(Game& game, Entity& entity, std::string_view ident);
/// The record that the talker carries, or null.
const DialogRecord* dialog_of(Game& game, const Entity& talker);

}  // namespace tarnwick
