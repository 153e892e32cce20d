#pragma once

#include "game/application/UserDataDal.h"
#include "game/application/legacy/Data.h"

namespace mm::game {

// Carries a first-version record over into the current one.
class DataMapper {
public:
    DataMapper() = delete;

    // Copies the legacy high score; currency and level scores start fresh. A score beyond the
    // range of the current record is kept as its largest value rather than wrapping negative.
    static void ToV2(const legacy::Data& from, UserDataDal& to);
};

}  // namespace mm::game
