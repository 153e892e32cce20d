#pragma once

#include "engine/platform/AdFormat.h"

namespace mm {
class FullScreenAd;
}

namespace mm::game {

// What the interstitial and the rewarded adverts do alike with their SDK advert.
class FullScreenRelay {
public:
    FullScreenRelay() = delete;

    static FullScreenAd& Advert(AdFormat format);
    // Loads it again after every load failure, open failure and closing; then loads it.
    static void InitializeAndLoad(AdFormat format);
};

}  // namespace mm::game
