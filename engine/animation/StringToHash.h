#pragma once

#include <string_view>

namespace mm {

// The name hash of states and parameters: the CRC-32 of the text, as a signed int. Full-path
// state hashes are of "<layer name>.<state name>" ("Base Layer.JumpStart").
int StringToHash(std::string_view text);

}  // namespace mm
