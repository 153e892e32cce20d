#pragma once

#include <string_view>

#include "game/application/legacy/Settings.h"

namespace mm::game {

// Reads the records of the first version of the save file from their binary object stream
// (MS-NRBF). Only what the game carries over is taken: the `Hs` member of the `Usr` member of
// the root object, whatever else the stream holds.
class BinarySerializer {
public:
    BinarySerializer() = delete;

    // Throws std::runtime_error for a stream that cannot be read or lacks that value (a null
    // `Usr` included), or whose value is not a non-negative integer of 32 bits.
    template <class T>
    [[nodiscard]] static T Deserialize(std::string_view bytes);
};

template <>
legacy::Settings BinarySerializer::Deserialize<legacy::Settings>(std::string_view bytes);

}  // namespace mm::game
