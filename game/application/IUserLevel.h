#pragma once

#include "game/application/ILevel.h"

namespace mm::game {

// An unlocked level and the best score reached on it (0 before the first).
class IUserLevel : public ILevel {
public:
    virtual int UserScore() const = 0;
};

}  // namespace mm::game
