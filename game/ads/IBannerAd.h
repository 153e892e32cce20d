#pragma once

#include "game/ads/IAd.h"

namespace mm::game {

// A banner, which the banner loop replaces by a freshly loaded one.
class IBannerAd : public virtual IAd {
public:
    virtual void Destroy() = 0;
};

}  // namespace mm::game
