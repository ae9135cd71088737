#pragma once

#include <string>
#include <vector>

namespace synth {

/// Keys count semitones: 60 is the middle C ("C4") and 69 sounds at 440 Hz.
float FrequencyOf(int key);

/// Reads a name such as "C4", "F#5" or "Bb2".
int ParseKey(const std::string& name);

class Chord {
public:
    /// Reads a name such as "G", "F#m", "Bb7", "Am7", "Cmaj7" or "Dsus".
    explicit Chord(const std::string& name);

    /// Every tone within the octave above `lowest`, so that one chord leads smoothly into the next.
    std::vector<int> Voicing(int lowest) const;

    /// The root (1), third (3), fifth (5) or their octaves (8, 10, 12), counted from the first root at or above
    /// `lowest`.
    int Tone(int degree, int lowest) const;

private:
    int root = 0;
    std::vector<int> intervals;
};

}  // namespace synth
