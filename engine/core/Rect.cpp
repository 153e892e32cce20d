/*
 * Streams a Rect as its four floats through MathText::Precise, labelled with the type name.
 */
#include "engine/core/Rect.h"

#include <array>

#include "engine/core/MathText.h"

namespace mm {

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << MathText::Precise(std::array{rect.x, rect.y, rect.width, rect.height}, "Rect");
}

}  // namespace mm
