/*
 * Turns results of the rules into text, sound and animation by passing them to the host. The small
 * functions forward a single call, some after checking who acts or what is seen; animate_mod
 * combines them into a timed sequence.
 */
#include "game/base/feedback.h"

#include "game/action/action.h"
#include "game/base/env.h"
#include "game/character/party.h"
#include "host/host.h"
#include "host/light/light.h"
#include "host/panels/text_panes.h"
#include "host/sound/sound.h"
#include "host/view/animations.h"
#include "host/view/floating_text.h"

namespace tarnwick {

bool player_sees(const Game& game, Point cell) { return game.host.light.player_can_see(cell); }

void float_text(Game& game, const Entity& over, std::string_view text, Color color) {
  game.host.floating_text.show(over.cell(), std::string{text}, color);
}

void float_refusal(Game& game, std::string_view why) {
  const EntityRef& actor = game.env.actor;
  // With no actor, or one outside the main party, the refusal is dropped silently.
  if (actor && in_main_party(*actor)) float_text(game, *actor, why, palette::red);
}

void float_if_seen(Game& game, const Entity& over, std::string_view text, Color color) {
  if (player_sees(game, over.cell())) float_text(game, over, text, color);
}

void play_sound(Game& game, std::string_view name) { game.host.sound.play(name); }

void play_sound(Game& game, std::string_view name, double volume) { game.host.sound.play(name, volume); }

void play_effect(Game& game, const Entity& over, std::string_view effect) {
  game.host.animations.effect(effect, over.cell());
}

void animate_mod(Game& game, const Entity& character, std::string_view text, Color color, std::string_view effect,
                 std::string_view sound) {
  // How long the text is held at the end, before the action goes on.
  constexpr int time_to_read = 500;
  game.host.animations.center_on(character.cell());
  // Lets the centring finish before the effect starts. The second pause does the same for the
  // effect, so that sound and text arrive together at its end.
  pause(game, hidemain);
  if (!effect.empty()) {
    play_effect(game, character, effect);
    pause(game, hidemain);
  }
  if (!sound.empty()) play_sound(game, sound);
  float_text(game, character, text, color);
  hold(game, time_to_read);
}

void narrate(Game& game, std::string_view text) { game.host.text_panes.show_text(std::string{text}); }

}  // namespace tarnwick
