#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

#include "game/localization/LocalizationItem.h"

namespace mm::game {

// A language file: {"Items": [{"Key": "RUN", "Value": "LOS"}, ...]} in UTF-8. Fields other than
// these are ignored.
struct LocalizationData {
    // What a language file that cannot be read as one says is wrong with it.
    class FormatError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    std::vector<LocalizationItem> Items;

    // Throws FormatError for text that is not JSON (or not UTF-8), and for a record that does
    // not map: no "Items" list, or an item without a string "Key" and "Value".
    static LocalizationData Parse(std::string_view text);
};

}  // namespace mm::game
