#pragma once

#include <stdexcept>

namespace mm {

// A script that cannot be read; the message names the file and the line.
class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace mm
