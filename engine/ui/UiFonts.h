#pragma once

#include <memory>

namespace mm {

class Font;

// The interface's faces: the default family in regular, bold, italic and bold italic, loaded
// once. A text in a font of its own draws its styles in that font.
class UiFonts {
public:
    // Null when no font was found (logged).
    static std::shared_ptr<Font> Default();
    // The face of `regular` for a style: the default family's styled faces when `regular` is
    // the default face, otherwise `regular` itself (or, when missing, the regular face).
    static std::shared_ptr<Font> Styled(const std::shared_ptr<Font>& regular, bool bold,
                                        bool italic);
};

}  // namespace mm
