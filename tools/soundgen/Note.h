#pragma once
#include <string_view>

namespace soundgen {

// "A4" is 440 Hz; a sharp is written "F#5", a flat "Bb3".
double NoteHz(std::string_view name);
double MidiHz(double midiNote);

}  // namespace soundgen
