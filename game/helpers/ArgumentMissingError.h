#pragma once

#include <stdexcept>
#include <string>

namespace mm::game {

// A call was given nothing where it needs an object: a programmer's mistake. The message and
// ArgumentName() name the argument ("next", "Current").
class ArgumentMissingError : public std::invalid_argument {
public:
    explicit ArgumentMissingError(const std::string& argumentName)
        : std::invalid_argument("the argument \"" + argumentName + "\" is missing"),
          _argumentName(argumentName) {}

    const std::string& ArgumentName() const { return _argumentName; }

private:
    std::string _argumentName;
};

}  // namespace mm::game
