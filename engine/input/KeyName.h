#pragma once

#include <string_view>

#include "engine/input/Key.h"

namespace mm {

// The key's name as the enumeration spells it: "Escape", "LeftArrow", "Space", "F12".
std::string_view KeyName(Key key);

}  // namespace mm
