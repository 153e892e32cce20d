#pragma once

#include <string>
#include <string_view>

namespace mm {

class Utf8 {
public:
    // The code points of the text; each malformed sequence (outside text is not trusted) reads
    // as one U+FFFD.
    static std::u32string Decode(std::string_view text);
};

}  // namespace mm
