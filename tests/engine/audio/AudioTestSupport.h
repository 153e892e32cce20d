/*
 * Builds sine clips in memory, so that audio tests know the frequency, level and length of what
 * they play without reading a file.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace mm::test {

// A mono sine tone at 0.8 of full scale.
inline std::shared_ptr<AudioClip> Tone(float seconds, float hertz = 440, int rate = 22050) {
    // The product is truncated, so a fraction of a sample is dropped.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(i) / rate;
        samples[i] = static_cast<std::int16_t>(std::lround(0.8 * 32767 * std::sin(phase)));
    }
    return std::make_shared<AudioClip>("tone", 1, rate, std::move(samples));
}

}  // namespace mm::test
