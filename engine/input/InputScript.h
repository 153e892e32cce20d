#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <string>
#include <vector>

#include "engine/input/ScriptCue.h"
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
//   <seconds> wait <name> [<timeout>]   until an object of the name is shown
//   <seconds> tap-on <name> [<timeout>] until the control of the name takes a tap; then finger
//                                       TapFinger taps its centre
//   <seconds> quit                      the game ends as a quit does
//
// Times count from the start of the loop and never go back, and every line after a wait
// moves on by the time waited; "#" starts a comment. The cues (wait, tap-on, quit) are left to
// whoever sees the screen.
class InputScript {
public:
    static constexpr std::size_t MaxLineBytes = 4096;
    // Only a regular file of at most this size is read.
    static constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{64} << 20;
    // The finger of tap-on: the highest, so that the bot's and the script's others go on.
    static constexpr int TapFinger = 31;
    // How long a wait lasts without a timeout of its own.
    static constexpr double DefaultTimeout = 10;

    // Throws InputScriptError "<source>:<line>: <what is wrong>".
    static InputScript Parse(std::istream& text, const std::string& source);
    static InputScript Load(const std::filesystem::path& file);

    // In time order, as if no wait waited.
    std::vector<TimedInputEvent> Events;
    std::vector<ScriptCue> Cues;
};

}  // namespace mm
