#pragma once

#include <string>

namespace mm::game {

// One entry of a language file: the English text, exactly as the control or the code writes it
// (line breaks included), and its translation.
struct LocalizationItem {
    std::string Key;
    std::string Value;
};

}  // namespace mm::game
