/*
 * Turns the written patterns of a part into notes with times in seconds. LayOut spreads the words
 * over the bars of a stretch, and Play then gives each stroke its timing, velocity and
 * frequencies. Positions stay in bars until SecondsAt applies beats, swing and tempo.
 */
#include "synth/score.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

#include "synth/line.h"

namespace synth {
namespace {

constexpr float kOffbeatVelocity = 0.8f;
constexpr float kSoftVelocity = 0.5f;

/// One word of a pattern, with the holds that follow it. Times are in bars.
struct Stroke {
    std::string word;
    double start = 0;
    double end = 0;
};

std::vector<Stroke> LayOut(const std::vector<Bar>& pattern, int firstBar, int lastBar) {
    std::vector<Stroke> strokes;
    for (int bar = firstBar; bar <= lastBar; ++bar) {
        // The pattern starts afresh with each stretch. Bar numbers count from 1 but times from 0,
        // so in bar 2 the words `C4 - E4 .` give C4 from 1 to 1.5, E4 to 1.75 and a rest to 2. A
        // hold at the start of a bar lengthens the last stroke of the bar before.
        const Bar& words = pattern[static_cast<size_t>(bar - firstBar) % pattern.size()];
        const auto timeOf = [&](size_t i) {
            return bar - 1 + static_cast<double>(i) / static_cast<double>(words.size());
        };
        for (size_t i = 0; i < words.size(); ++i) {
            if (words[i] != "-" || strokes.empty()) strokes.push_back({words[i], timeOf(i)});
            strokes.back().end = timeOf(i + 1);
        }
    }
    return strokes;
}

float SecondsAt(const Score& score, double bars) {
    const double beats = bars * score.beats;
    // Zero on the beat and largest halfway: with a swing of 0.2, beat 1.5 moves to 1.7 and beat
    // 1.25 to 1.35. Below 0.5 the swing cannot reverse the order of two times.
    const double lateness = score.swing * (1 - std::abs(2 * (beats - std::floor(beats)) - 1));
    return static_cast<float>((beats + lateness) * 60 / score.tempo);
}

Chord ChordAt(const Score& score, double bars) {
    if (score.chords.empty()) throw std::runtime_error("the tune has no chords");
    // With four bars of chords, position 5.5 falls in the second one; if that bar names two
    // chords, the second applies.
    const Bar& names = score.chords[static_cast<size_t>(bars) % score.chords.size()];
    return Chord(names[static_cast<size_t>((bars - std::floor(bars)) * static_cast<double>(names.size()))]);
}

std::vector<float> FrequenciesOf(const Score& score, const Part& part, const std::string& word, double bars) {
    if (word == ".") return {};
    // The instrument's own pitch ignores `shift`, which applies to keys only.
    if (word == "o") return {part.track.instrument.pitch};
    std::vector<int> keys;
    if (word == "x") {
        keys = ChordAt(score, bars).Voicing(part.lowest);
    } else if (std::isdigit(static_cast<unsigned char>(word[0])) != 0) {
        keys = {ChordAt(score, bars).Tone(static_cast<int>(ParseNumber(word)), part.lowest)};
    } else {
        keys = {ParseKey(word)};
    }
    std::vector<float> frequencies;
    frequencies.reserve(keys.size());
    for (const int key : keys) frequencies.push_back(FrequencyOf(key + part.shift));
    return frequencies;
}

void Play(Track& track, const Score& score, const Part& part, Stroke stroke) {
    const double beats = stroke.start * score.beats;
    // The tolerance absorbs rounding in positions such as thirds of a bar.
    float velocity = std::abs(beats - std::round(beats)) < 1e-6 ? 1 : kOffbeatVelocity;
    if (stroke.word.ends_with('?')) {
        // The mark must go before the word is looked up. An offbeat `x?` ends at 0.8 * 0.5 = 0.4.
        stroke.word.pop_back();
        velocity *= kSoftVelocity;
    }
    const float start = SecondsAt(score, stroke.start);
    const float length = (SecondsAt(score, stroke.end) - start) * part.legato;
    for (const float frequency : FrequenciesOf(score, part, stroke.word, stroke.start)) {
        track.notes.push_back({start, length, frequency, velocity});
    }
}

}  // namespace

Track Perform(const Score& score, const Part& part) {
    // LayOut takes a remainder by the pattern's size, which must not be zero.
    if (part.pattern.empty()) throw std::runtime_error("a part has no pattern");
    Track track = part.track;
    for (const auto& [firstBar, lastBar] : part.stretches) {
        for (const Stroke& stroke : LayOut(part.pattern, firstBar, lastBar)) Play(track, score, part, stroke);
    }
    return track;
}

}  // namespace synth
