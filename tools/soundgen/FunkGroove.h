#pragma once

#include <cstddef>
#include <vector>

namespace mm::tools {

// "FunkyKitchen": sixteen bars of funk at 105 beats per minute (36.6 s) that loop without a
// seam. Drums (kick, snare with ghost notes, swung hi-hats), a syncopated bass on the chord roots
// and electric-piano stabs over Em9 Em9 A9 A9 Em9 Em9 Cmaj9 B7#9.
class FunkGroove {
public:
    static constexpr int Bars = 16;
    // 105 bpm at 22050 Hz makes a sixteenth exactly 3150 samples.
    static constexpr std::size_t SixteenthSamples = 3150;

    static std::vector<double> Render();
};

}  // namespace mm::tools
