#pragma once

#include <string>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

/// Values spread evenly over the length of a note; empty when unused.
using Sweep = std::vector<float>;

enum class Wave { Sine, Triangle, Saw, Square, Noise };

struct Partial {
    float ratio = 1;  ///< Of the note's frequency.
    float gain = 1;
};

struct Wobble {
    float rate = 0;  ///< Hertz.
    float depth = 0;
};

/// How a note sounds: oscillators, then filters, then an envelope. Times are seconds.
struct Instrument {
    Wave wave = Wave::Sine;
    float pitch = 440;  ///< Hertz, for notes that name none.
    std::vector<Partial> partials{{}};
    float damp = 0;    ///< How much faster than the fundamental the higher partials die away.
    float detune = 0;  ///< Semitones between three copies of the oscillators; 0 for a single one.
    Sweep bend;        ///< Semitones.
    Wobble vibrato;    ///< Depth in semitones.
    Wobble tremolo;    ///< Depth from 0 to 1.
    float grains = 0;  ///< Random crackles a second that the sound is chopped into.

    Sweep lowpass;
    Sweep highpass;
    Sweep bandpass;
    float resonance = 0.7f;
    std::vector<float> formants;  ///< The resonances of a throat, in hertz.

    float attack = 0.003f;
    float decay = 0;  ///< Time to fall to about a third; 0 holds the note.
    float release = 0.03f;
};

struct Note {
    float start = 0;
    float length = 0;
    float frequency = 0;
    float velocity = 1;
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    float gain = 0;  ///< Decibels. Tracks are first brought to equal loudness, so this is the balance one hears.
    float pan = 0;   ///< From -1 (left) to 1 (right).
};

/// Everything that makes one clip.
struct Recipe {
    std::string name;
    std::vector<Track> tracks;
    bool stereo = false;
    float level = -20;     ///< Loudness of the finished clip, in decibels below full scale.
    float room = 0;        ///< Share of reverberation.
    float loopLength = 0;  ///< Seconds after which the clip repeats without a seam; 0 for one that ends.
    unsigned seed = 1;
};

inline size_t ToSamples(float seconds) {
    return static_cast<size_t>(static_cast<double>(seconds) * kSampleRate + 0.5);
}

}  // namespace synth
