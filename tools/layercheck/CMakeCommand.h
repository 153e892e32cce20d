#pragma once

#include <string>
#include <vector>

namespace mm::tools {

// One command of a CMake file as written: `name(arguments...)`. Quoted arguments lose their
// quotes; variable references stay as written, since nothing here evaluates them.
struct CMakeCommand {
    std::string Name;
    std::vector<std::string> Arguments;
    int Line = 0;

    // The commands of `text` in order, comments left out. Throws std::runtime_error naming the
    // line of a command whose parenthesis is never closed.
    static std::vector<CMakeCommand> Read(const std::string& text);
};

}  // namespace mm::tools
