#pragma once

#include <memory>
#include <string_view>

#include "util/geometry.h"

namespace tarnwick {

class BrushShapeEditor;
class Editor;
class EditorLabel;
class EditorMenu;
class FileDialog;
class HelpBox;
class MessagePane;
class ResourceView;
class ToolView;
class Ui;

/// The editor's panels, and where each stands on the screen. They start hidden.
class EditorViews {
 public:
  EditorViews(Ui& ui, Editor& editor);

  std::shared_ptr<ResourceView> resources;
  std::shared_ptr<ToolView> tools;
  std::shared_ptr<BrushShapeEditor> brushshape;
  std::shared_ptr<EditorMenu> menu;
  std::shared_ptr<MessagePane> message_pane;
  std::shared_ptr<FileDialog> file_dialog;

  void show();
  void hide();
  void redraw();

  void show_help(std::string_view text);
  void show_location(Point cell, double level);
  /// A message with the one option "ok".
  void tell(std::string_view message);
  /// Puts every view at its edge of the screen.
  void arrange();

 private:
  void set_visible(bool visible);

  Ui& ui_;
  std::shared_ptr<EditorLabel> loclabel_;
  std::shared_ptr<HelpBox> help_;
  std::shared_ptr<HelpBox> commands_;
};

}  // namespace tarnwick
