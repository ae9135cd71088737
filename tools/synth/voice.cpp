/*
 * Synthesizes a single note. A pitch curve drives the oscillators, whose sum is chopped into
 * grains, filtered, shaped by the envelope and scaled. One seeded generator is passed through the
 * random steps in turn, so the same arguments repeat the same sound, and adding or moving a draw
 * changes those after it. Sweeps are timed by the note's length without its release.
 */
#include "synth/voice.h"

#include <random>

#include "synth/filter.h"

namespace synth {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr float kSampleTime = 1.0f / kSampleRate;
constexpr float kHighestFrequency = 16000;
constexpr float kFormantResonance = 6;
constexpr float kGrainDecay = 0.004f;

float TimeOf(size_t sample) {
    return static_cast<float>(sample) * kSampleTime;
}

/// From 0 to 1. The standard distributions differ between libraries; this does not.
float Draw(std::mt19937& random) {
    return static_cast<float>(random()) / static_cast<float>(std::mt19937::max());
}

float ValueAt(const Sweep& sweep, float progress) {
    if (sweep.empty()) return 0;
    // The values 400, 800, 200 at progress 0.75 give place 1.5 and so 500. Past the end, as during
    // a release, the last value holds.
    const float place = std::min(progress, 1.0f) * static_cast<float>(sweep.size() - 1);
    const auto index = static_cast<size_t>(place);
    return std::lerp(sweep[index], sweep[std::min(index + 1, sweep.size() - 1)], place - std::floor(place));
}

/// Rounds off the jump of a saw or square wave, which would otherwise alias.
float EdgeCorrection(float phase, float step) {
    // `step` is the phase covered by one sample, so only the samples next to the jump change. At
    // phase 0 the correction is -1, which lifts the saw from -1 to 0; just before the wrap it
    // pulls it from 1 down to 0.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - EdgeCorrection(phase, step);
}

float Oscillate(Wave wave, float phase, float step, std::mt19937& random) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTau * phase);
        case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Wave::Saw: return Saw(phase, step);
        // Two saws half a period apart cancel their slopes: phase 0.25 gives -0.5 - 0.5 = -1, and
        // phase 0.75 gives 1.
        case Wave::Square: return Saw(phase, step) - Saw(std::fmod(phase + 0.5f, 1.0f), step);
        case Wave::Noise: return 2 * Draw(random) - 1;
    }
    return 0;
}

/// The note's frequency at each sample.
Samples PitchCurve(const Instrument& instrument, float frequency, float length) {
    // The release is part of the curve, and the curve's size sets the length of the whole note.
    Samples curve(ToSamples(length + instrument.release), frequency);
    if (instrument.bend.empty() && instrument.vibrato.depth == 0) return curve;
    for (size_t i = 0; i < curve.size(); ++i) {
        const float vibrato = instrument.vibrato.depth * std::sin(kTau * instrument.vibrato.rate * TimeOf(i));
        curve[i] *= std::exp2((ValueAt(instrument.bend, TimeOf(i) / length) + vibrato) / 12);
    }
    return curve;
}

void AddPartial(Samples& out, const Samples& pitch, const Instrument& instrument, Partial partial, float phase,
                std::mt19937& random) {
    constexpr float kInaudible = 1e-5f;
    // The loss per sample. With a damp of 2, the third harmonic falls by e^-4 in a second, while
    // ratios up to 1 do not fade.
    const float fade = std::exp(-instrument.damp * std::max(partial.ratio - 1, 0.0f) * kSampleTime);
    for (size_t i = 0; i < out.size() && partial.gain > kInaudible; ++i) {
        const float frequency = pitch[i] * partial.ratio;
        const float step = frequency * kSampleTime;
        // Too high a partial is left out, but its phase runs on, so it continues smoothly if a
        // bend brings it back down.
        if (frequency < kHighestFrequency) out[i] += partial.gain * Oscillate(instrument.wave, phase, step, random);
        phase += step;
        phase -= std::floor(phase);
        partial.gain *= fade;
    }
}

Samples RunOscillators(const Instrument& instrument, const Samples& pitch, std::mt19937& random) {
    Samples out(pitch.size());
    for (const Partial& partial : instrument.partials) {
        AddPartial(out, pitch, instrument, partial, 0, random);
        if (instrument.detune == 0) continue;
        for (const float side : {-1.0f, 1.0f}) {
            // The copies lie `detune` semitones below and above at half the gain. Their random
            // phases keep them from starting in step with the middle one.
            const Partial copy{partial.ratio * std::exp2(side * instrument.detune / 12), partial.gain / 2};
            AddPartial(out, pitch, instrument, copy, Draw(random), random);
        }
    }
    return out;
}

void ChopIntoGrains(Samples& samples, float grainsPerSecond, std::mt19937& random) {
    if (grainsPerSecond == 0) return;
    const float fade = std::exp(-kSampleTime / kGrainDecay);
    float grain = 1;
    for (float& sample : samples) {
        // At 441 grains a second each sample has a 1 in 100 chance of starting a grain at a random
        // level; otherwise the current one fades.
        grain = Draw(random) < grainsPerSecond * kSampleTime ? Draw(random) : grain * fade;
        sample *= grain;
    }
}

void ApplyFilter(Samples& samples, const Sweep& cutoff, float resonance, float length, float Filter::Output::*tap) {
    if (cutoff.empty()) return;
    // A filter carries state from sample to sample, so each pass needs a fresh one. `tap` selects
    // which of its outputs is kept.
    Filter filter;
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = filter.Process(samples[i], ValueAt(cutoff, TimeOf(i) / length), resonance).*tap;
    }
}

void ApplyFormants(Samples& samples, const std::vector<float>& formants) {
    if (formants.empty()) return;
    std::vector<Filter> filters(formants.size());
    for (float& sample : samples) {
        float sum = 0;
        for (size_t i = 0; i < formants.size(); ++i) {
            // The filters work side by side: each one hears the original sample, which is replaced
            // only after the sum is complete.
            sum += filters[i].Process(sample, formants[i], kFormantResonance).band;
        }
        sample = sum;
    }
}

void ApplyEnvelope(Samples& samples, const Instrument& instrument, float length) {
    const float fade = instrument.decay > 0 ? std::exp(-kSampleTime / instrument.decay) : 1;
    const Wobble& tremolo = instrument.tremolo;
    float decayed = 1;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = TimeOf(i);
        // Stays at 1 until `length`, then falls to 0. Squared below, it is 0.25 halfway through
        // the release.
        const float released = std::clamp(1 - (time - length) / instrument.release, 0.0f, 1.0f);
        samples[i] *= std::min(time / instrument.attack, 1.0f) * decayed * released * released;
        // The factor starts at 1 and swings down to 1 - depth.
        if (tremolo.depth > 0) samples[i] *= 1 - tremolo.depth * (1 - std::cos(kTau * tremolo.rate * time)) / 2;
        // The decay waits for the attack to finish, so the attack's length does not weaken the
        // note.
        if (time > instrument.attack) decayed *= fade;
    }
}

void ScaleToFullPeak(Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    // A silent note stays silent instead of being divided by zero.
    if (peak == 0) return;
    for (float& sample : samples) sample /= peak;
}

}  // namespace

Samples RenderNote(const Instrument& instrument, float frequency, float length, unsigned seed) {
    std::mt19937 random(seed);
    Samples samples = RunOscillators(instrument, PitchCurve(instrument, frequency, length), random);
    ChopIntoGrains(samples, instrument.grains, random);
    ApplyFormants(samples, instrument.formants);
    ApplyFilter(samples, instrument.lowpass, instrument.resonance, length, &Filter::Output::low);
    ApplyFilter(samples, instrument.highpass, instrument.resonance, length, &Filter::Output::high);
    ApplyFilter(samples, instrument.bandpass, instrument.resonance, length, &Filter::Output::band);
    // The envelope follows the filters so that their ringing is faded out as well. Scaling comes
    // last because each earlier step can move the peak.
    ApplyEnvelope(samples, instrument, length);
    ScaleToFullPeak(samples);
    return samples;
}

}  // namespace synth
