#pragma once

#include <filesystem>

#include "engine/window/Rgba8Image.h"

namespace mm {

class PngFile {
public:
    // Writes the image, making the folder when it is missing. A failure is logged and answered
    // with false.
    [[nodiscard]] static bool Write(const std::filesystem::path& file, const Rgba8Image& image);
};

}  // namespace mm
