#pragma once

#include "synth/harmony.h"
#include "synth/recipe.h"

namespace synth {

/// The words of one bar, which share its time equally.
using Bar = std::vector<std::string>;

/// One instrument's line in a tune.
struct Part {
    Track track;
    std::vector<Bar> pattern;
    std::vector<std::pair<int, int>> stretches;  ///< First and last bar, from 1; the pattern repeats to fill each.
    int lowest = 60;                             ///< The key that chord tones are placed above.
    int shift = 0;                               ///< Semitones.
    float legato = 0.9f;                         ///< Share of its time that a note is held.
};

/// A tune as it is written down.
struct Score {
    float tempo = 100;  ///< Beats a minute.
    float beats = 4;    ///< In a bar.
    float swing = 0;    ///< Share of a beat by which its second half comes late.
    int bars = 0;
    std::vector<Bar> chords;  ///< Repeats to fill the tune.
    std::vector<Part> parts;

    float Seconds() const { return static_cast<float>(bars) * beats * 60 / tempo; }
};

/// Turns a part's pattern into timed notes.
Track Perform(const Score& score, const Part& part);

}  // namespace synth
