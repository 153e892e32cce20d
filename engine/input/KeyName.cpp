/*
 * Looks the name up by the key's numeric value, so the table must follow Key's order; at() throws
 * std::out_of_range for a value beyond it.
 */
#include "engine/input/KeyName.h"

#include <array>

namespace mm {

std::string_view KeyName(Key key) {
    static constexpr std::array<std::string_view, KeyCount> names{
        "Escape", "LeftArrow", "RightArrow", "UpArrow", "DownArrow", "Space", "Return",
        "F1",     "F2",        "F3",         "F4",      "F5",        "F6",    "F7",
        "F8",     "F9",        "F10",        "F11",     "F12",
    };
    return names.at(static_cast<std::size_t>(key));
}

}  // namespace mm
