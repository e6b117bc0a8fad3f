/*
 * Turns note names into frequencies by way of MIDI numbers, in equal temperament, and throws on a
 * malformed name.
 */
#include "Note.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace soundgen {

double MidiHz(double midiNote) { return 440 * std::exp2((midiNote - 69) / 12); }

double NoteHz(std::string_view name) {
  static constexpr int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const auto bad = [&] { return std::invalid_argument("not a note: '" + std::string(name) + "'"); };
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw bad();
  int note = semitones[name[0] - 'A'];
  std::size_t at = 1;
  // Moves `at` on to the octave digit, which must be the last character; "F#" fails the length
  // test before any read past the end.
  if (name[at] == '#' || name[at] == 'b') note += name[at++] == '#' ? 1 : -1;
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') throw bad();
  // "A4" gives 12 * 5 + 9 = 69, which is 440 Hz; "Bb3" gives 48 + 10 = 58.
  return MidiHz(12 * (name[at] - '0' + 1) + note);
}

}  // namespace soundgen
