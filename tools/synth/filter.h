/*
 * Splits a signal into its low, band and high parts, one sample per call. Two state values carry
 * the past from call to call, so each signal needs a filter of its own and its samples in order.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "synth/recipe.h"

namespace synth {

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    Output Process(float input, float cutoff, float resonance) {
        if (cutoff != tunedTo) {
            tunedTo = cutoff;
            // The tangent is costly, so it is worked out only when the cutoff changes. The cap
            // stays below half the sample rate, where the tangent would grow without bound.
            gain = std::tan(std::numbers::pi_v<float> * std::min(cutoff / kSampleRate, 0.49f));
        }
        // Resonance must be above 0. A higher one damps less.
        const float damping = 1 / resonance;
        // The three outputs depend on one another within the same sample. This is their equation
        // solved for the high part, from which the other two follow.
        const float high = (input - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        return {low, band, high};
    }

private:
    // Matches the gain of 0 below, since the tangent for a cutoff of 0 is 0 as well.
    float tunedTo = 0;
    float gain = 0;
    float bandState = 0;
    float lowState = 0;
};

}  // namespace synth
