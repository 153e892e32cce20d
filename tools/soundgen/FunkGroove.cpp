/*
 * Synthesises the loop from step patterns, with sixteen steps to a bar. Render walks the bars and
 * lets AddDrums, AddBassLine and AddStabs place voices on three wrapping tracks, which it then
 * levels, mixes and saturates. Each voice is a function of the time since its note began, which
 * Track::Add calls once per sample in rising order. The kick, snare and hi-hat keep phase, noise
 * or filter state between those calls, so they need a fresh voice for each hit.
 */
#include "tools/soundgen/FunkGroove.h"

#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Synth.h"
#include "tools/soundgen/Track.h"

namespace mm::tools {

namespace {

constexpr double kRate = Track::SampleRate;
constexpr std::size_t kSixteenth = FunkGroove::SixteenthSamples;
constexpr double kSixteenthSeconds = static_cast<double>(kSixteenth) / kRate;
// Off-beat sixteenths come a little late: the swing of the groove.
constexpr std::size_t kSwing = kSixteenth / 8;

struct Chord {
    int Root;                 // bass note (MIDI)
    std::array<int, 4> Keys;  // piano voicing (MIDI)
};

// Em9 Em9 A9 A9 Em9 Em9 Cmaj9 B7#9, twice.
constexpr std::array<Chord, 8> kProgression = {{
    {40, {55, 59, 62, 66}},
    {40, {55, 59, 62, 66}},
    {45, {55, 59, 61, 64}},
    {45, {55, 59, 61, 64}},
    {40, {55, 59, 62, 66}},
    {40, {55, 59, 62, 66}},
    {36, {52, 55, 59, 62}},
    {35, {57, 63, 69, 74}},
}};

struct Note {
    int Step;      // sixteenth within the bar
    int Interval;  // semitones above the root
    int Length;    // sixteenths
};

constexpr std::array<Note, 9> kBassGroove = {{
    {0, 0, 2},
    {3, 0, 1},
    {4, 12, 1},
    {6, 0, 1},
    {7, 10, 1},
    {10, 0, 2},
    {12, 7, 1},
    {14, 10, 1},
    {15, 12, 1},
}};
// The last bar of each phrase walks down and back up into the next one.
constexpr std::array<Note, 10> kBassFill = {{
    {0, 0, 2},
    {3, 12, 1},
    {5, 10, 1},
    {6, 7, 1},
    {8, 5, 1},
    {9, 3, 1},
    {10, 0, 2},
    {12, -2, 1},
    {13, 0, 1},
    {15, 2, 1},
}};

// Piano stabs: the off-beat pushes of funk comping.
constexpr std::array<int, 6> kStabSteps = {2, 5, 7, 10, 13, 15};

// Gives the first sample of a step. For bar 1, step 3 that is 19 * 3150 + 393 = 60243, where 393
// is the swing of an odd step, about 18 ms.
std::size_t StepStart(int bar, int step) {
    const auto sixteenths = static_cast<std::size_t>(bar * 16 + step);
    return sixteenths * kSixteenth + (step % 2 == 1 ? kSwing : 0);
}

std::function<double(double)> Kick(double velocity) {
    return [velocity, phase = 0.0](double t) mutable {
        // The pitch drops from 158 Hz towards 48 Hz. Adding up the phase sample by sample keeps
        // the wave continuous while the frequency changes.
        phase += Synth::TwoPi * (48 + 110 * std::exp(-t / 0.03)) / kRate;
        return velocity * std::sin(phase) * Synth::Pluck(t, 0.001, 0.16);
    };
}

std::function<double(double)> Snare(double velocity, std::uint32_t seed) {
    // The generator and filter sit behind shared pointers, so copies of the returned function
    // advance the same state.
    auto noise = std::make_shared<Noise>(seed);
    auto body = std::make_shared<BandPass>(1800, 0.8, kRate);
    return [=, phase = 0.0](double t) mutable {
        phase += Synth::TwoPi * 185 / kRate;
        const double rattle = body->Process(noise->Next()) * std::exp(-t / 0.07);
        // The noise decays more slowly than the 185 Hz tone, so the rattle outlasts the body of
        // the drum.
        return velocity * (0.8 * rattle + 0.5 * std::sin(phase) * std::exp(-t / 0.04));
    };
}

std::function<double(double)> HiHat(double velocity, double decay, std::uint32_t seed) {
    auto noise = std::make_shared<Noise>(seed);
    auto low = std::make_shared<OnePole>(6500, kRate);
    return [=](double t) {
        return velocity * low->HighPass(noise->Next()) * Synth::Pluck(t, 0.0005, decay);
    };
}

// A round bass: harmonics that fade faster the higher they are, like a plucked string.
std::function<double(double)> Bass(int note, double length) {
    const double hertz = Synth::MidiHertz(note);
    return [=](double t) {
        double sum = 0;
        for (int k = 1; k <= 6; ++k) {
            // Harmonic k starts at 1/k of the fundamental's strength and decays k times as fast.
            sum += std::sin(Synth::TwoPi * hertz * k * t) * std::exp(-t * k * 6.0) / k;
        }
        return sum * Synth::Pluck(t, 0.003, 0.35) * Synth::Gate(t, length, 0.02);
    };
}

// An electric piano: a sine carrier frequency-modulated by its own pitch, the bell fading fast.
std::function<double(double)> Piano(int note, double length) {
    const double hertz = Synth::MidiHertz(note);
    return [=](double t) {
        // The modulation index starts at 1.9 and settles at 0.3, so the tone begins bright and
        // soon comes close to a plain sine.
        const double index = 1.6 * std::exp(-t / 0.08) + 0.3;
        const double tone =
            std::sin(Synth::TwoPi * hertz * t + index * std::sin(Synth::TwoPi * hertz * t));
        return tone * Synth::Pluck(t, 0.002, 0.25) * Synth::Gate(t, length, 0.04);
    };
}

void AddDrums(Track& track, int bar, Noise& random) {
    const bool fillBar = bar % 4 == 3;
    for (int step = 0; step < 16; ++step) {
        const std::size_t at = StepStart(bar, step);
        // The multiplier is odd, so each step of the loop gets a different seed, and the + 1 keeps
        // the first one from being zero. The snares flip some bits of it so that they do not
        // repeat the noise of the hi-hat on the same step.
        const auto seed = static_cast<std::uint32_t>(bar * 16 + step + 1) * 2654435761u;
        const bool openHat = step == 14 && bar % 2 == 1;
        // Steps on the beat are loudest, the eighths between them softer and the odd sixteenths
        // softest.
        const double accent = step % 4 == 0 ? 1.0 : (step % 2 == 0 ? 0.7 : 0.45);
        // One random number is drawn for each step, varying the hat by up to a tenth either way.
        // The generator is shared by all bars, so an extra draw here would change every later hat.
        track.Add(at, kSixteenth * (openHat ? 4 : 1),
                  HiHat(0.5 * accent * (0.9 + 0.2 * random.Unit()), openHat ? 0.12 : 0.025, seed));
        if (step == 0 || step == 7 || step == 10 || (step == 3 && bar % 2 == 1)) {
            track.Add(at, kSixteenth * 4, Kick(step == 0 ? 1.0 : 0.8));
        }
        if (step == 4 || step == 12) {
            // The backbeat falls on steps 4 and 12. The quiet hits on 9 and 15 are ghost notes,
            // and in every fourth bar steps 13 to 15 become a louder fill.
            track.Add(at, kSixteenth * 4, Snare(0.75, seed ^ 0x5A5A));
        } else if (step == 9 || step == 15 || (fillBar && step >= 13)) {
            track.Add(at, kSixteenth * 2, Snare(fillBar && step >= 13 ? 0.5 : 0.18, seed ^ 0xA5));
        }
    }
}

template <std::size_t N>
void AddBassLine(Track& track, int bar, int root, const std::array<Note, N>& line) {
    for (const Note& note : line) {
        // The gate closes at 85 percent of the written length, and the track gets one sixteenth
        // more so the release can finish. A note of 2 is held for about 0.243 s and released by
        // 0.263 s, within a span of 0.429 s.
        const double length = note.Length * kSixteenthSeconds * 0.85;
        track.Add(StepStart(bar, note.Step), kSixteenth * (note.Length + 1),
                  Bass(root + note.Interval, length));
    }
}

void AddStabs(Track& track, int bar, const Chord& chord) {
    for (int step : kStabSteps) {
        // Stabs on the upbeat of beat two ring a little longer.
        const double length = (step == 7 ? 1.6 : 0.7) * kSixteenthSeconds;
        for (int key : chord.Keys) {
            // Three sixteenths also cover the longest stab, 0.229 s plus its 0.04 s release. The
            // stab on step 15 of the last bar runs past the end and wraps to the start.
            track.Add(StepStart(bar, step), kSixteenth * 3, Piano(key, length));
        }
    }
}

}  // namespace

std::vector<double> FunkGroove::Render() {
    const std::size_t length = static_cast<std::size_t>(Bars) * 16 * kSixteenth;
    Track drums(length, true);
    Track bass(length, true);
    Track keys(length, true);
    Noise random(0xF00D);
    for (int bar = 0; bar < Bars; ++bar) {
        const Chord& chord = kProgression[static_cast<std::size_t>(bar) % kProgression.size()];
        AddDrums(drums, bar, random);
        // Bars 7 and 15, counted from 0, close the two passes through the eight chords.
        if (bar % 8 == 7) {
            AddBassLine(bass, bar, chord.Root, kBassFill);
        } else {
            AddBassLine(bass, bar, chord.Root, kBassGroove);
        }
        AddStabs(keys, bar, chord);
    }
    // Each part is brought to a peak of 1 first, so the weights below set the balance however many
    // voices overlap.
    const std::vector<double> d = drums.Normalized(1.0);
    const std::vector<double> b = bass.Normalized(1.0);
    const std::vector<double> k = keys.Normalized(1.0);
    std::vector<double> mix(length);
    for (std::size_t i = 0; i < length; ++i) {
        // Gentle saturation glues the parts together.
        mix[i] = std::tanh(0.55 * d[i] + 0.5 * b[i] + 0.3 * k[i]);
    }
    return Track::Normalize(std::move(mix), 0.89);
}

}  // namespace mm::tools
