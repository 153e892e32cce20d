#pragma once

#include <vector>

#include "game/application/StageDal.h"

namespace mm::game {

// The saved progress: what "local.dat" holds.
struct UserDataDal {
    // The best highscore-mode score.
    int Hs = 0;
    // The currency balance.
    int C = 0;
    // The unlocked stages, in story order.
    std::vector<StageDal> S;

    // A fresh record: no stage unlocked.
    UserDataDal& Initialize();

    bool operator==(const UserDataDal&) const = default;
};

}  // namespace mm::game
