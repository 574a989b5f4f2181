/*
 * Binds keys to the editor's commands and builds the help text from the bindings. Each binding
 * becomes a KeyHandler: an action, a test whether the key applies at the moment, and words for the
 * help. The actions look the editor up through the Ui at the key press, not when they are added.
 * command_help later reads the words back from the keyboard's handlers, so a new binding with a
 * text shows up in the help by itself.
 */
#include "ui/editor/editor_keys.h"

#include "game/base/game.h"
#include "game/character/party.h"
#include "game/dialog/intro.h"
#include "ui/editor/editor.h"
#include "ui/editor/editor_menu.h"
#include "ui/editor/editor_views.h"
#include "ui/editor/map_commands.h"
#include "ui/editor/resource_view.h"
#include "ui/editor/template_files.h"
#include "ui/input/keyboard.h"
#include "ui/ui.h"
#include "ui/widgets/menu.h"
#include "util/text.h"

namespace tarnwick {
namespace {

// A Shown key passes on while the editor is hidden; an Always key needs only that there is an
// editor.
enum class When { Shown, Always };
using Command = std::function<void(Editor&)>;

// The action dereferences ui.editor unchecked, so it relies on the condition being asked first.
// The Ui is held by reference and has to outlive the handler.
KeyHandler handler(Ui& ui, Key key, When when, Command command, std::string long_info = {}) {
  return {key, [&ui, command = std::move(command)] { command(*ui.editor); },
          [&ui, when] { return when == When::Shown ? editing(ui) : ui.editor != nullptr; }, std::move(long_info)};
}

void toggle(Editor& editor) { editor.is_showing() ? editor.hide() : editor.show(); }

Command browse(bool backwards) {
  return [backwards](Editor& editor) { editor.attempt([&] { browse_templates(editor.bench, backwards); }); };
}

Command delete_entities(Ui& ui) {
  return [&ui](Editor& editor) {
    // What the context menu's item grid shows may have gone.
    if (delete_selection(editor.bench)) ui.menu->redraw();
    // Comes after the deletion, which may have taken the last hero.
    editor.close_pane_without_heroes();
  };
}

// With nothing selected the key does nothing. The attempt turns the Error for a missing text
// editor into a message.
void inspect(Editor& editor) {
  if (const EntityRef entity = editor.bench.selection.first()) {
    editor.attempt([&] { editor.entity_files.inspect(entity); });
  }
}

/// The console is standard output, so there is nothing more to open.
void launch_terminal(Editor& editor) { editor.bench.game.log.line("detaching new console..."); }

// Without a running game or a party leader, only the log line appears.
void test_conversation(Editor& editor) {
  Game& game = editor.bench.game;
  game.log.line("Testing!");
  if (game.IsInGame && game.main_party.leader()) start_intro(game, *game.main_party.leader());
}

void add_tool_key(Ui& ui, const ToolInfo& info) {
  KeyHandler tool_key = handler(ui, info.key, When::Shown, [info](Editor& editor) {
    editor.bench.game.log.line("select tool {}", info.ident);
    editor.select_tool(info.tool);
  });
  // Set as the short text, not the long one, so that command_help gathers the tools into one row
  // instead of a line each.
  tool_key.short_info = info.short_info;
  ui.keyboard->insert_handler(std::move(tool_key));
}

}  // namespace

void add_editor_keys(Ui& ui) {
  const auto add = [&](Key key, When when, Command command, std::string long_info = {}) {
    ui.keyboard->insert_handler(handler(ui, key, when, std::move(command), std::move(long_info)));
  };
  add(Key::C, When::Shown, &Editor::clear_selection, "@c@: clear selection");
  add(Key::N, When::Shown, browse(false), "@n@: next template");
  add(Key::B, When::Shown, browse(true), "@b@: last template");
  add(Key::Delete, When::Shown, delete_entities(ui), "@DEL@: delete entity");
  // Has no text, or the help would list the deletion twice.
  add(Key::Backspace, When::Shown, delete_entities(ui));
  add(Key::I, When::Shown, inspect, "@i@: inspect entity");
  add(Key::O, When::Shown, &Editor::choose_template, "@o@: open template");
  // Side 3 gives '0' + 3, the key '3', and a brush of 3 by 3. This needs the digit keys to have
  // their character codes as values. The first key's text speaks for them all and spells out the
  // range by hand, so it has to follow largest_side.
  for (int side = 1; side <= BrushCursor::largest_side; ++side) {
    const auto resize = [side](Editor& editor) { editor.set_cursor_size({side, side}); };
    add(static_cast<Key>('0' + side), When::Always, resize, side == 1 ? "@1-5@: set brush size" : "");
  }
  add(
      Key::M, When::Always, [](Editor& editor) { editor.views().menu->toggle(); }, "@m@: toggle menu");
  add(Key::T, When::Always, launch_terminal, "@t@: launch terminal");
  add(Key::F, When::Always, test_conversation);
  add(Key::Backquote, When::Always, toggle);
  add(
      Key::Tab, When::Always, [](Editor& editor) { editor.views().resources->toggle_entity_list(); },
      "@TAB@: toggle entities");
  for (const ToolInfo& info : editor_tools) add_tool_key(ui, info);
  add(
      Key::U, When::Shown, [](Editor& editor) { editor.bench.history.undo(); }, "@u@: undo last operation");
}

// A handler with both texts gives only its long one, and one with neither is left out.
std::string command_help(const InputKeyboard& keyboard) {
  std::string lines;
  std::vector<std::string> words;
  for (const KeyHandler& each : keyboard.handlers()) {
    if (!each.long_info.empty()) {
      lines += each.long_info + '\n';
    } else if (!each.short_info.empty()) {
      words.push_back(each.short_info);
    }
  }
  return lines + joined(words, ", ");
}

}  // namespace tarnwick
