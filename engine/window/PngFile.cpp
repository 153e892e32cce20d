/*
 * Checks an image's size against its pixels, makes the parent folder and writes the PNG through
 * stb.
 */
#include "engine/window/PngFile.h"

#include <stb_image_write.h>

#include <system_error>

#include "engine/core/Log.h"

namespace mm {

bool PngFile::Write(const std::filesystem::path& file, const Rgba8Image& image) {
    const std::size_t size = static_cast<std::size_t>(image.Width) * image.Height * 4;
    if (image.Width <= 0 || image.Height <= 0 || image.Pixels.size() != size) {
        Log::Error("PngFile::Write: the image has no pixels or the wrong number", file.string());
        return false;
    }
    // With an error code, create_directories doesn't throw; if the folder can't be made, the write
    // below fails and reports it.
    std::error_code error;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), error);
    }
    // The last argument is the row stride in bytes, four per pixel with no padding.
    if (stbi_write_png(file.c_str(), image.Width, image.Height, 4, image.Pixels.data(),
                       image.Width * 4) == 0) {
        Log::Error("PngFile::Write: cannot write the file", file.string());
        return false;
    }
    return true;
}

}  // namespace mm
