/*
 * Creates the page hidden and without a size; each call of show_generation_page() fits it to the
 * screen of that moment before showing it.
 */
#include "ui/screens/generation_page.h"

#include "host/device.h"
#include "host/host.h"
#include "host/panels/panels.h"
#include "ui/ui.h"
#include "ui/widgets/label.h"

namespace tarnwick {
namespace {

constexpr int least_border = 5;
constexpr int border_per_scale = 4;

}  // namespace

std::shared_ptr<Label> make_generation_page(Ui& ui) {
  auto page = make_bound<Label>(ui);
  page->view()->stay_on_top();
  page->align = Align::Left;
  page->text_color = palette::text;
  page->back_color = palette::black;
  page->bord_color = palette::black;
  page->set_visible(false);
  return page;
}

void show_generation_page(Ui& ui, std::string_view text) {
  Label& page = *ui.generation_progress;
  const Size screen = ui.host.panels.screen_size();
  page.set_frame({0, -1, screen.w, screen.h + 1});
  // The border is 5 at a scale of 1 and grows by 4 with each further step, so a scale of 3 gives 5
  // + 2 * 4 = 13.
  page.min_border = least_border + (ui.host.device.ui_scale - 1) * border_per_scale;
  page.text = text;
  page.show_modal();
  page.redraw();
}

}  // namespace tarnwick
