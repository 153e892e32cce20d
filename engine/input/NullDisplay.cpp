/*
 * Keeps the size positive: the constructor goes through Resize, which throws before writing either
 * field, so a refused size leaves the former one in place.
 */
#include "engine/input/NullDisplay.h"

#include <stdexcept>
#include <string>

namespace mm {

NullDisplay::NullDisplay(int width, int height) : _width(0), _height(0) {
    Resize(width, height);
}

void NullDisplay::Resize(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("NullDisplay::Resize: the size must be positive, not " +
                                    std::to_string(width) + " x " + std::to_string(height));
    }
    _width = width;
    _height = height;
}

}  // namespace mm
