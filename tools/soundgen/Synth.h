#pragma once

#include <cmath>
#include <numbers>

namespace mm::tools {

// Small building blocks shared by the clips.
class Synth {
public:
    static constexpr double TwoPi = 2 * std::numbers::pi;

    static double MidiHertz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }
    // Linear attack to 1, then exponential decay with the given time constant.
    static double Pluck(double t, double attack, double decay) {
        return t < attack ? t / attack : std::exp(-(t - attack) / decay);
    }
    // 1 inside [0, length], falling linearly to 0 over `release` after it: notes end clicklessly.
    static double Gate(double t, double length, double release) {
        if (t <= length) {
            return 1;
        }
        return t < length + release ? 1 - (t - length) / release : 0;
    }
};

// A one-pole low-pass filter; the high-pass is the input minus it.
class OnePole {
public:
    explicit OnePole(double cutoffHertz, double sampleRate)
        : _a(1 - std::exp(-Synth::TwoPi * cutoffHertz / sampleRate)) {}

    double LowPass(double x) { return _y += _a * (x - _y); }
    double HighPass(double x) { return x - LowPass(x); }

private:
    double _a;
    double _y = 0;
};

// A two-pole resonant band-pass (state-variable form), for vowel formants and drum bodies.
class BandPass {
public:
    BandPass(double centreHertz, double q, double sampleRate)
        : _f(2 * std::sin(std::numbers::pi * centreHertz / sampleRate)), _damping(1 / q) {}

    double Process(double x) {
        _low += _f * _band;
        const double high = x - _low - _damping * _band;
        _band += _f * high;
        return _band;
    }

private:
    double _f;
    double _damping;
    double _low = 0;
    double _band = 0;
};

}  // namespace mm::tools
