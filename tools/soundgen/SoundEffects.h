#pragma once

#include <vector>

namespace mm::tools {

// The four short clips of the game, as samples at Track::SampleRate in [-1, 1].
class SoundEffects {
public:
    // A short rising chirp; the game pitches it up with the combo.
    static std::vector<double> Whoop();
    // A crowd cheering, swelling in and dying away.
    static std::vector<double> Crowd();
    // A heavy thud.
    static std::vector<double> Slam();
    // Cartoon birds tweeting round a dizzy head; loops without a seam.
    static std::vector<double> Birds();
};

}  // namespace mm::tools
