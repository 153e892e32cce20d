#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <string>
#include <vector>

#include "engine/input/TimedInputEvent.h"

namespace mm {

// Reads a file of timed touches and key presses, one action a line:
//
//   <seconds> down <finger> <x> <y>     a finger touches at (x, y) pixels from the bottom-left
//   <seconds> move <finger> <x> <y>
//   <seconds> up <finger> [<x> <y>]     lifted where it last was, or at (x, y)
//   <seconds> cancel <finger>
//   <seconds> tap <x> <y>               finger 0 down and up
//   <seconds> press <key>               escape (or back), left, right, up, down, space,
//   <seconds> release <key>             return, f1 ... f12
//   <seconds> key <key>                 press and release
//
// Times count from the start of the loop and never go back; "#" starts a comment.
class InputScript {
public:
    static constexpr std::size_t MaxLineBytes = 4096;
    // Only a regular file of at most this size is read.
    static constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{64} << 20;

    // Throws InputScriptError "<source>:<line>: <what is wrong>".
    static std::vector<TimedInputEvent> Parse(std::istream& text, const std::string& source);
    static std::vector<TimedInputEvent> Load(const std::filesystem::path& file);
};

}  // namespace mm
