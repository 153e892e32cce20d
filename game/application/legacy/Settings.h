#pragma once

#include "game/application/legacy/Data.h"

namespace mm::game::legacy {

// The root object of the first version of the save file.
struct Settings {
    Data Usr;
};

}  // namespace mm::game::legacy
