/*
 * Renders a recipe's tracks, balances them by measured loudness and sums them into one or two
 * channels. Reverb comes next, then the folding of a loop's tail, so that the reverb's tail is
 * folded too. The final level is set after both because they change loudness and peaks.
 */
#include "synth/mixdown.h"

#include <map>

#include "synth/filter.h"
#include "synth/reverb.h"
#include "synth/voice.h"

namespace synth {
namespace {

constexpr float kPeakCeiling = -1;  ///< Decibels.
constexpr float kSilence = -66;
constexpr float kLoudnessWindow = 0.15f;
constexpr float kWeakBassCutoff = 110;

float ToGain(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

/// The root mean square of the loudest stretch, without the deep bass that ears and phones barely register.
float Loudness(const Samples& samples) {
    const size_t window = ToSamples(kLoudnessWindow);
    Filter filter;
    Samples squares(window);
    double sum = 0;
    // This floor keeps the callers, which divide by the result, from dividing by zero for silence.
    double loudest = 1e-12;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float heard = filter.Process(samples[i], kWeakBassCutoff, 0.5f).high;
        // The square that leaves the window is subtracted as the new one enters. A sound shorter
        // than the window is still averaged over all 6615 samples, so it counts as quieter.
        sum += heard * heard - squares[i % window];
        squares[i % window] = heard * heard;
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

void Add(Samples& to, const Samples& from, size_t offset, float gain) {
    to.resize(std::max(to.size(), offset + from.size()));
    for (size_t i = 0; i < from.size(); ++i) to[offset + i] += from[i] * gain;
}

Samples RenderTrack(const Track& track, unsigned seed) {
    std::map<std::pair<float, size_t>, Samples> rendered;  // A tune repeats few notes many times.
    Samples samples;
    for (const Note& note : track.notes) {
        // An empty entry means not rendered yet. The seed advances only for new sounds, so a
        // repeated note is the identical sound.
        Samples& sound = rendered[{note.frequency, ToSamples(note.length)}];
        if (sound.empty()) sound = RenderNote(track.instrument, note.frequency, note.length, seed++);
        Add(samples, sound, ToSamples(note.start), note.velocity);
    }
    return samples;
}

std::vector<Samples> MixTracks(const Recipe& recipe) {
    constexpr unsigned kSeedsPerTrack = 1000;
    std::vector<Samples> channels(recipe.stereo ? 2 : 1);
    unsigned seed = recipe.seed;
    for (const Track& track : recipe.tracks) {
        // With a recipe seed of 1 the tracks start at 1001, 2001 and so on, which keeps their
        // random sequences apart.
        const Samples samples = RenderTrack(track, seed += kSeedsPerTrack);
        const float gain = ToGain(track.gain) / Loudness(samples);
        // The squares of the two pan gains add up to 2, so panning keeps the total power: 0.5
        // gives about 0.71 left and 1.22 right.
        Add(channels[0], samples, 0, gain * std::sqrt(1 - track.pan));
        if (recipe.stereo) Add(channels[1], samples, 0, gain * std::sqrt(1 + track.pan));
    }
    return channels;
}

/// What rings on past the end of a loop is heard over its beginning.
void WrapAround(Samples& samples, size_t length) {
    // With a length of 4, sample 9 is added to sample 1. A channel shorter than the loop is padded
    // with silence.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void SetLevel(std::vector<Samples>& channels, float level) {
    float loudness = 0;
    float peak = 0;
    for (const Samples& channel : channels) {
        loudness = std::max(loudness, Loudness(channel));
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    // The smaller gain wins: at level -20, loudness 0.05 asks for 2, but a peak of 0.6 allows only
    // about 1.49. One gain for both channels preserves the panning.
    const float gain = std::min(ToGain(level) / loudness, ToGain(kPeakCeiling) / peak);
    for (Samples& channel : channels) {
        for (float& sample : channel) sample *= gain;
    }
}

void TrimSilence(Samples& samples) {
    const float silence = ToGain(kSilence);
    while (!samples.empty() && std::abs(samples.back()) < silence) samples.pop_back();
}

}  // namespace

std::vector<Samples> MixDown(const Recipe& recipe) {
    std::vector<Samples> channels = MixTracks(recipe);
    for (size_t i = 0; i < channels.size(); ++i) {
        if (recipe.room > 0) AddReverb(channels[i], recipe.room, i);
        if (recipe.loopLength > 0) WrapAround(channels[i], ToSamples(recipe.loopLength));
    }
    SetLevel(channels, recipe.level);
    // A loop must keep its exact length. The threshold is relative to full scale, so trimming has
    // to follow SetLevel.
    if (recipe.loopLength == 0) TrimSilence(channels[0]);
    return channels;
}

}  // namespace synth
