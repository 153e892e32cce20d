#pragma once

#include <string>

namespace mm::game {

// Three range strings, one per axis; an empty text means that the axis is not given.
struct StringVector3 {
    std::string X;
    std::string Y;
    std::string Z;
};

}  // namespace mm::game
