/*
 * Turns the names of notes and chords into key numbers, and keys into frequencies. A name is first
 * split into its note and a rest, which is read as an octave or as a kind of chord. Chords keep a
 * root without an octave, and the caller's lowest key decides where the tones come to lie.
 */
#include "synth/harmony.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <string_view>

#include "synth/line.h"

namespace synth {
namespace {

constexpr int kOctave = 12;
constexpr int kDegreesPerOctave = 7;

/// Semitones above C of the note that `name` starts with, and the rest of the name.
std::pair<int, std::string> SplitOffNote(const std::string& name) {
    // The position of a letter is its semitone: C is 0, E is 4, F is 5 and B is 11. The dots stand
    // for the black keys and are refused as names.
    const size_t letter = std::string_view("C.D.EF.G.A.B").find(name[0]);
    if (letter == std::string_view::npos || name[0] == '.') throw std::runtime_error("'" + name + "' is not a note");
    // Reading past a one-letter name yields the terminating zero, which counts as no accidental.
    // The result may leave the octave: Cb is -1 and B# is 12.
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    return {static_cast<int>(letter) + accidental, name.substr(accidental == 0 ? 1 : 2)};
}

int FirstAtOrAbove(int note, int lowest) {
    // The remainder of a negative number is negative, hence the second step. For note 0 and lowest
    // 55 it goes from -7 to 5, which gives 60.
    return lowest + ((note - lowest) % kOctave + kOctave) % kOctave;
}

}  // namespace

float FrequencyOf(int key) {
    // Twelve keys double the frequency, so key 57 gives 220 Hz. The cast keeps the division from
    // dropping the fraction.
    return 440 * std::exp2(static_cast<float>(key - 69) / kOctave);
}

int ParseKey(const std::string& name) {
    const auto [note, octave] = SplitOffNote(name);
    // Octave -1 begins at key 0, so C4 is 0 + 12 * 5 = 60. A name without an octave throws in
    // ParseNumber.
    return note + kOctave * (static_cast<int>(ParseNumber(octave)) + 1);
}

Chord::Chord(const std::string& name) {
    static const std::map<std::string, std::vector<int>> kKinds{
        {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"sus", {0, 5, 7}},
        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
    };
    const auto [note, kind] = SplitOffNote(name);
    if (!kKinds.contains(kind)) throw std::runtime_error("'" + name + "' is not a chord");
    root = note;
    intervals = kKinds.at(kind);
}

std::vector<int> Chord::Voicing(int lowest) const {
    std::vector<int> keys;
    keys.reserve(intervals.size());
    // Tones are placed one by one, so the keys need not ascend: G from 60 up gives 67, 71 and 62.
    for (const int interval : intervals) keys.push_back(FirstAtOrAbove(root + interval, lowest));
    return keys;
}

int Chord::Tone(int degree, int lowest) const {
    const int step = (degree - 1) % kDegreesPerOctave;
    if (step != 0 && step != 2 && step != 4) throw std::runtime_error(std::to_string(degree) + " is not a chord tone");
    const int octaves = (degree - 1) / kDegreesPerOctave;
    // For G with lowest 60, degree 10 is step 2 in the next octave: 67 + 4 + 12 = 83. In a sus
    // chord, degree 3 gives the fourth.
    return FirstAtOrAbove(root, lowest) + intervals[static_cast<size_t>(step / 2)] + octaves * kOctave;
}

}  // namespace synth
