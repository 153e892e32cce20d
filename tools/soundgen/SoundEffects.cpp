/*
 * Renders each clip by adding short synthesised voices to a Track and scaling the result. The
 * voice makers draw their variations from a Noise generator with a fixed seed, so a clip comes out
 * the same on each run, and the order of the draws is part of its sound. Voices that carry a phase
 * or filter state rely on Track::Add calling them once per sample, in order. Birds wraps its track
 * to loop; the other clips stop at their end.
 */
#include "tools/soundgen/SoundEffects.h"

#include <cmath>
#include <memory>

#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Synth.h"
#include "tools/soundgen/Track.h"

namespace mm::tools {

namespace {

constexpr double kRate = Track::SampleRate;

// Fractions of a sample are cut off: 0.25 s gives 5512 samples.
std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

// A sine whose frequency follows `hertz(t)`, integrated so the sweep has no jumps.
template <class F>
auto Sweep(F hertz) {
    return [hertz, phase = 0.0](double t) mutable {
        phase += Synth::TwoPi * hertz(t) / kRate;
        return std::sin(phase);
    };
}

// One cheering voice: a buzzy glottal tone through two vowel formants, gliding up ("yeah!").
std::function<double(double)> CheerVoice(Noise& random, double length) {
    // The pitch starts between 160 and 380 Hz. These five draws happen in statement order, so
    // moving one changes all voices that follow.
    const double base = 160 + 220 * random.Unit();
    const double rise = 1.25 + 0.3 * random.Unit();
    const double vibrato = 5 + 3 * random.Unit();
    auto first = std::make_shared<BandPass>(650 + 250 * random.Unit(), 6, kRate);
    auto second = std::make_shared<BandPass>(1100 + 500 * random.Unit(), 8, kRate);
    return [=, phase = 0.0](double t) mutable {
        // The glide ends at 40 percent of the length: a voice of 200 Hz with a rise of 1.4 and a
        // length of 1.5 s reaches 280 Hz after 0.6 s and stays there.
        const double glide = base * (1 + (rise - 1) * std::min(1.0, t / (0.4 * length)));
        phase += Synth::TwoPi * glide * (1 + 0.02 * std::sin(Synth::TwoPi * vibrato * t)) / kRate;
        const double buzz = std::sin(phase) + 0.5 * std::sin(2 * phase) +
                            0.33 * std::sin(3 * phase) + 0.25 * std::sin(4 * phase) +
                            0.2 * std::sin(5 * phase);
        // Half a sine wave, zero at both ends, so a voice enters and leaves without a click.
        const double envelope = std::sin(std::numbers::pi * std::min(1.0, t / length));
        return envelope * (first->Process(buzz) + 0.6 * second->Process(buzz));
    };
}

// One hand clap: a burst of band-passed noise.
std::function<double(double)> Clap(Noise& random) {
    auto filter = std::make_shared<BandPass>(1200 + 900 * random.Unit(), 2, kRate);
    // Every clap gets its own noise, seeded from the shared generator; the + 1 keeps the seed
    // above zero.
    auto noise = std::make_shared<Noise>(static_cast<std::uint32_t>(random.Unit() * 1e9) + 1);
    return [=](double t) { return filter->Process(noise->Next()) * std::exp(-t / 0.012); };
}

// One tweet: a fast up-and-down warble around `centre`.
std::function<double(double)> Tweet(double centre, double length, double depth) {
    return [=, phase = 0.0](double t) mutable {
        const double shape = std::sin(std::numbers::pi * t / length);
        const double hertz = centre * (1 + depth * std::sin(std::numbers::pi * t / length)) *
                             (1 + 0.06 * std::sin(Synth::TwoPi * 38 * t));
        phase += Synth::TwoPi * hertz / kRate;
        // Squaring the shape makes the loudness start and end flat at zero.
        return shape * shape * std::sin(phase);
    };
}

}  // namespace

std::vector<double> SoundEffects::Whoop() {
    const double length = 0.22;
    Track track(Samples(length + 0.03), false);
    // Rises from 700 Hz to 2.4 times that, 1680 Hz, at the end of the 0.22 s.
    auto tone = Sweep([&](double t) { return 700 * std::pow(2.4, t / length); });
    track.Add(0, track.Size(), [&](double t) {
        const double s = tone(t);
        // The cubic term adds a third harmonic to the sine. The gate's release takes the same 0.03
        // s that were added to the track, so the sound fades out just as the buffer ends.
        return (s + 0.25 * s * s * s) * Synth::Pluck(t, 0.008, 0.09) * Synth::Gate(t, length, 0.03);
    });
    return track.Normalized(0.8);
}

std::vector<double> SoundEffects::Crowd() {
    const double length = 2.8;
    Track track(Samples(length), false);
    Noise random(0xC0FFEE);
    for (int voice = 0; voice < 24; ++voice) {
        // The latest start is 0.55 s and the longest voice 2.1 s, so every cheer is over by 2.65 s
        // and none is cut by the end of the clip.
        const double start = 0.05 + 0.5 * random.Unit();
        const double duration = 0.9 + 1.2 * random.Unit();
        track.Add(Samples(start), Samples(duration), CheerVoice(random, duration));
    }
    for (int clap = 0; clap < 90; ++clap) {
        // Claps thin out towards the end.
        const double at = 0.1 + (length - 0.4) * std::pow(random.Unit(), 1.4);
        track.Add(Samples(at), Samples(0.06), Clap(random));
    }
    auto murmur = std::make_shared<BandPass>(500, 0.7, kRate);
    Noise hiss(0xBEEF);
    std::vector<double> mixed = track.Normalized(0.7);
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Fades in over the first 0.25 s and out over the last second, for the voices and the
        // murmur alike.
        const double swell = std::min(1.0, t / 0.25) * std::min(1.0, (length - t) / 1.0);
        mixed[i] = swell * (mixed[i] + 0.12 * murmur->Process(hiss.Next()));
    }
    return mixed;
}

std::vector<double> SoundEffects::Slam() {
    const double length = 0.9;
    Track track(Samples(length), false);
    auto body = Sweep([](double t) { return 38 + 70 * std::exp(-t / 0.04); });
    track.Add(0, track.Size(), [&](double t) {
        // The gain of 2.5 drives the tone into tanh, flattening its peaks for a heavier sound. The
        // gate then fades it from 0.8 s to zero at 0.9 s, the end of the track.
        return std::tanh(2.5 * body(t) * Synth::Pluck(t, 0.002, 0.22)) * Synth::Gate(t, 0.8, 0.1);
    });
    Noise noise(0x51A3);
    // The filter and the noise live outside the voice and are captured by reference, which works
    // because Add calls the voice only before it returns.
    OnePole thump(900, kRate);
    track.Add(0, Samples(0.15),
              [&](double t) { return 0.9 * thump.LowPass(noise.Next()) * std::exp(-t / 0.03); });
    return track.Normalized(0.9);
}

std::vector<double> SoundEffects::Birds() {
    const double length = 2.4;
    Track track(Samples(length), true);
    Noise random(0xB1D5);
    const double centres[] = {2600, 3300, 4100};
    for (int phrase = 0; phrase < 8; ++phrase) {
        // Phrases start 0.3 s apart with up to 0.05 s of jitter. The last one can run past 2.4 s,
        // and the wrapping track carries its tail to the start.
        const double start = phrase * length / 8 + 0.05 * random.Unit();
        const double centre = centres[phrase % 3];
        const int tweets = 2 + phrase % 2;
        for (int i = 0; i < tweets; ++i) {
            const double tweet = 0.07 + 0.03 * random.Unit();
            // Later tweets of a phrase are higher: 2600, 2808 and 3016 Hz for the lowest centre.
            // With sweep and warble the highest stays near 8070 Hz, below half the sample rate.
            track.Add(Samples(start + i * (tweet + 0.03)), Samples(tweet),
                      Tweet(centre * (1 + 0.08 * i), tweet, 0.3 + 0.3 * random.Unit()));
        }
    }
    return track.Normalized(0.6);
}

}  // namespace mm::tools
