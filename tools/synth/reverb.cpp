/*
 * Adds a simulated hall to one channel. Six feedback delays run side by side on the dry sound and
 * sum their echoes, then three diffusers in a row smear that sum before a share of it is mixed
 * back in.
 */
#include "synth/reverb.h"

#include <array>
#include <cmath>

namespace synth {
namespace {

constexpr float kTailSeconds = 1.5f;  ///< Until the hall has fallen by 60 dB.
constexpr float kWallSoftness = 0.4f;
constexpr float kDiffusion = 0.6f;
constexpr float kHallGain = 0.25f;

// In samples; primes, so that the echoes never line up.
constexpr std::array<size_t, 6> kEchoDelays{1153, 1301, 1447, 1597, 1753, 1901};
constexpr std::array<size_t, 3> kDiffuserDelays{211, 367, 523};
constexpr size_t kChannelOffset = 30;

void AddEchoes(Samples& wet, const Samples& dry, size_t delay) {
    // A longer delay makes fewer passes, so it loses more in each, and all six fade together. For
    // 1153 samples the factor is about 0.89.
    const float feedback = std::pow(0.001f, static_cast<float>(delay) / (kTailSeconds * kSampleRate));
    Samples line(delay);
    float dulled = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
        float& slot = line[i % delay];
        // Keeps 40 percent of the previous value, so each pass round the loop loses more treble.
        dulled = slot + (dulled - slot) * kWallSoftness;
        wet[i] += dulled;
        slot = dry[i] + dulled * feedback;
    }
}

void Diffuse(Samples& wet, size_t delay) {
    Samples line(delay);
    for (size_t i = 0; i < wet.size(); ++i) {
        const float delayed = line[i % delay];
        const float stored = wet[i] + delayed * kDiffusion;
        // An all-pass step: a single click comes out as -0.6, then 0.64 one delay later, then ever
        // weaker repeats.
        wet[i] = delayed - stored * kDiffusion;
        line[i % delay] = stored;
    }
}

}  // namespace

void AddReverb(Samples& samples, float share, size_t channel) {
    // The room for the tail must exist first, since the echoes run only as far as the dry samples
    // do.
    samples.resize(samples.size() + ToSamples(kTailSeconds));
    Samples wet(samples.size());
    for (const size_t delay : kEchoDelays) AddEchoes(wet, samples, delay + channel * kChannelOffset);
    for (const size_t delay : kDiffuserDelays) Diffuse(wet, delay + channel * kChannelOffset);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] += wet[i] * share * kHallGain;
}

}  // namespace synth
