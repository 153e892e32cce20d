#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/TextElement.h"

namespace mm {

// Reads the rich-text tags of interface texts: <b>, <i>, <color=#RRGGBB[AA] or a name>,
// <size=N>, <material=..> (read and ignored) and the picture placeholder <quad .. />. A tag
// makes no character; a '<' that starts no tag is text. Values that cannot be read leave the
// style as it was.
class RichTextParser {
public:
    static std::vector<TextElement> Parse(std::string_view utf8, bool richText);
    // "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name; nothing for anything else.
    static std::optional<Color> ParseColour(std::string_view text);
};

}  // namespace mm
