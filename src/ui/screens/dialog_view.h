/*
 * Declares a view that swaps its text and responses at each step of a conversation and remembers
 * what was chosen on the way. set_conversation() has to succeed before input arrives, as choosing
 * a response works on the conversation it stores.
 */
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "game/base/dialogs.h"
#include "host/panels/text_view.h"
#include "ui/widgets/control.h"

namespace tarnwick {

/// What a talker says, over the responses to choose from.
class Dialog : public Control {
 public:
  explicit Dialog(Ui& ui);

  /// False when no conversation opens. Showing the view is left to the caller.
  bool set_conversation(const Conversation& conversation, std::function<void()> on_end = {});

  void draw(Drawing& drawing) override;
  bool click(Point point) override;
  bool click_end(Point point) override;
  bool motion(Point point) override;
  void click_exited() override { press(std::nullopt); }

 private:
  struct Choice {
    TextView box;
    DialogResponse response;
  };

  // False when there is no entry, which means that the conversation has ended.
  bool set_dialog(std::optional<DialogEntry> entry, bool no_talk = false);
  void set_text(const std::string& text, bool no_talk);
  void insert_response(const DialogResponse& response);
  void arrange();
  std::optional<int> response_at_point(Point point) const;
  void press(std::optional<int> choice);
  void select(DialogResponse response);
  void escape();
  void call_back();
  void close_after_last_node();

  TextView textview_;
  std::vector<Choice> responses_;
  // An index into responses_, so it is reset whenever that list is cleared.
  std::optional<int> selected_;
  std::optional<Conversation> conversation_;
  std::function<void()> on_end_;
  std::set<DialogNode> history_;
  // Gathered from the entries and floated over the listener only after the last node.
  std::vector<DialogOverlay> overlays_;
};

}  // namespace tarnwick
