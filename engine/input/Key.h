#pragma once

#include <cstddef>

namespace mm {

// The keys the game reads. Escape is also the phone's back key.
enum class Key {
    Escape,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Space,
    Return,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

inline constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::F12) + 1;

}  // namespace mm
