#pragma once

#include <vector>

#include "tools/spritegen/GeneratedSprite.h"

namespace mm::tools {

// The house adverts' posters: the banner ("AdBanner", 640 × 100, the standard banner's 320 × 50
// at twice the density) and the full-screen interstitial ("AdInterstitial": the mouse running
// down a hedge corridor after cheese, for the endless mode) and rewarded advert ("AdRewarded":
// the mouse beside a heap of cheese coins), 360 × 640. Their texts are the overlay's, so the
// pictures leave a plain band at the top and the bottom for them.
class AdPosters {
public:
    static std::vector<GeneratedSprite> All();
};

}  // namespace mm::tools
