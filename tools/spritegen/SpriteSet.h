#pragma once

#include <vector>

#include "tools/spritegen/GeneratedSprite.h"

namespace mm::tools {

// The interface's pictures: the cheese coin of the currency, sound on and off, ranking,
// privacy, back, quit, the snap and time-out pictures, swipe hints left, right and up, the round
// button of the action bar, the panel and button frames, and the house adverts' posters. Icons
// are white so that an image's colour tints them.
class SpriteSet {
public:
    static std::vector<GeneratedSprite> All();
};

}  // namespace mm::tools
