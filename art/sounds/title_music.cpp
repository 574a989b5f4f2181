#include <sstream>
#include <string>

#include "art/catalogue.h"
#include "art/sounds/kit/mastering.h"
#include "art/sounds/kit/sources.h"
#include "art/sounds/sounds.h"

namespace tarnwick::art::synth {
namespace {

constexpr double quaver = 0.42;
constexpr double bar_length = 6 * quaver;

/// Six quavers for the harp, the first of them the bass; and for the flute, notes each with its length in quavers.
struct Bar {
  std::string_view harp;
  std::string_view flute;
};

/// A slow air in D. It sets out in the Dorian mode, darkens to the minor, and ends where it can begin again.
constexpr Bar score[] = {
    {"D3 A3 D4 F4 E4 A3", ""},
    {"D3 A3 D4 G4 F4 D4", ""},

    {"D3 A3 D4 F4 D4 A3", "A4 2  D5 3  E5 1"},
    {"F3 C4 F4 A4 F4 C4", "F5 3  E5 1  C5 2"},
    {"G2 D3 G3 B3 D4 B3", "D5 3  B4 1  G4 2"},
    {"D3 A3 D4 E4 F4 D4", "A4 5"},

    {"D3 A3 D4 F4 D4 A3", "A4 2  D5 3  E5 1"},
    {"F3 C4 F4 A4 F4 C4", "F5 2  G5 1  A5 3"},
    {"C3 G3 C4 E4 G4 E4", "G5 3  E5 1  C5 2"},
    {"A2 E3 A3 B3 C4 E4", "E5 5"},

    {"Bb2 F3 Bb3 D4 F4 D4", "F5 3  G5 1  F5 1  D5 1"},
    {"A2 F3 C4 F4 C4 A3", "C5 4  A4 2"},
    {"G2 D3 Bb3 D4 G4 D4", "Bb4 2  D5 2  G5 2"},
    {"A2 E3 A3 D4 C4 A3", "F5 1  E5 4"},

    {"Bb2 F3 Bb3 D4 A4 F4", "F5 3  E5 1  D5 2"},
    {"C3 G3 C4 E4 D4 G3", "E5 2  C5 2  G4 1  C5 1"},
    {"D3 A3 D4 E4 F4 A4", "D5 8"},
    {"A2 E3 A3 C4 E4 G4", ""},
};
constexpr double score_length = std::size(score) * bar_length;

/// A bowed note that holds the bass of a bar and melts into the next.
Signal viol(double hz) {
  constexpr double seconds = 1.5 * bar_length;
  const Signal strings = tone(seconds, hz, {1, 0.5, 0.3, 0.15, 0.08}) + tone(seconds, hz * 2.004, {0.4, 0.2, 0.1});
  return strings.shaped(swell(0.4 * seconds, seconds)).level(0.22);
}

Signal harp(std::string_view notes, Random& random) {
  const double bass = pitch(notes.substr(0, notes.find(' ')));
  const auto string = [&](double hz) {
    const double touch = hz == bass ? 0.7 : any(random, 0.4, 0.55);
    return pluck(hz, 3.5).level(touch).at(any(random, 0, 0.018));
  };
  return arpeggio(notes, quaver, string) + viol(bass);
}

Signal flute_note(double hz, double held, int seed) {
  constexpr double release = 0.14;
  const double seconds = held + release;
  // A player slides up into the note, and lets the vibrato grow only on long ones.
  const Curve vibrato{[](double time) { return waver(4.8, 0.005 * std::min(time * time, 1.0))(time); }};
  const Signal pipe = tone(seconds, glide(0.988 * hz, hz, 0.06) * vibrato, {1, 0.22, 0.13, 0.03, 0.015});
  const Signal breath = noise(seconds, seed).bandpass(2 * hz, 3).lowpass(4000).shaped({{0.05, 1}, {0.2, 0.45}});
  const Curve blowing{{0, 0}, {0.07, 0.85}, {held / 2, 1}, {held - 0.04, 0.75}, {seconds, 0}};
  return (pipe.level(1) + breath.level(0.07)).shaped(blowing * wander(4, 0.06, seed)).level(0.55);
}

Signal flute(std::string_view notes, Random& random) {
  std::istringstream words{std::string{notes}};
  Signal phrase;
  std::string note;
  for (double start = 0, quavers = 0; words >> note >> quavers; start += quavers * quaver) {
    phrase.add(flute_note(pitch(note), quavers * quaver, random.roll(1000)), start);
  }
  return phrase;
}

Signal title() {
  Random random{1};
  Signal piece;
  double start = 0;
  for (const Bar& bar : score) {
    piece.add(harp(bar.harp, random), start);
    piece.add(flute(bar.flute, random), start);
    start += bar_length;
  }
  const Signal distant_bell = strike(bell, pitch("D5"), 6).level(0.2);
  return (piece + distant_bell).in_room(2.6, 0.45);
}

}  // namespace

void add_title_music(Catalogue& catalogue) {
  catalogue.file("music/title.wav", [] { return encode_wav(master_loop(title(), score_length)); });
}

}  // namespace tarnwick::art::synth
