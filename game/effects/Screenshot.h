#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/window/Rgba8Image.h"

namespace mm::game {

// Writes what the camera on its object sees, `Width` × `Height`, as a PNG file into `Folder`
// below the persistent data directory, named `FilenamePrefix` + "_yyMMdd_HHmmss.png" after the
// local time: two pictures within one second share a file. The folder and the prefix come from
// settings and are made safe before use: no character that is invalid in a path or a file name,
// no ".." that would lead out of the data directory.
class Screenshot final : public Component {
public:
    int Width = 1024;
    int Height = 512;
    std::string Folder = "Screenshots";
    std::string FilenamePrefix = "screenshot";
    // The camera clears to transparent black for the picture instead of its own background.
    bool EnsureTransparentBackground = false;
    // Mirrored left to right.
    bool FlipX = false;

    // The file written; empty (and logged) when nothing could be written.
    std::filesystem::path TakeScreenshot();

    // Each character that is invalid in a path (a control character or one of \ : * ? " < > |)
    // replaced by "_"; "/" separates folders, and a folder of dots only becomes underscores.
    static std::string GetSafePath(std::string_view path);
    // Each character that is invalid in a file name (those of a path and "/") replaced by "_".
    static std::string GetSafeFilename(std::string_view filename);
    // `prefix` + "_yyMMdd_HHmmss.png" in local time.
    static std::string FileName(std::string_view prefix,
                                std::chrono::system_clock::time_point time);

private:
    static Rgba8Image Mirrored(const Rgba8Image& image);
};

}  // namespace mm::game
