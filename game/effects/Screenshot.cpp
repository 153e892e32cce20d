/*
 * Renders a camera into an image and writes it as a PNG file below the persistent data directory.
 * TakeScreenshot cleans the folder and prefix, checks what it needs, renders, mirrors the image if
 * asked, and builds the file path from the cleaned parts and the local time. Each failure ends it
 * early with an empty path. The character rules live in small predicates, which the public name
 * helpers share.
 */
#include "game/effects/Screenshot.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <optional>

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/window/PngFile.h"

namespace mm::game {

namespace {

constexpr std::string_view Context = "Screenshot";

bool IsInvalidInPath(char c) {
    // Without the cast, bytes from 128 up, as in UTF-8 text, would be negative where char is
    // signed and count as control characters.
    const auto code = static_cast<unsigned char>(c);
    return code < 32 || code == 127 ||
           std::string_view(R"(\:*?"<>|)").find(c) != std::string_view::npos;
}

bool IsInvalidInFileName(char c) {
    return c == '/' || IsInvalidInPath(c);
}

template <class Invalid>
std::string Replaced(std::string_view text, Invalid invalid) {
    std::string safe(text);
    std::replace_if(safe.begin(), safe.end(), invalid, '_');
    return safe;
}

std::string_view Trimmed(std::string_view text, char c) {
    // Text made only of `c` has no first other character and gives an empty view.
    const std::size_t first = text.find_first_not_of(c);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(c) - first + 1);
}

// Renders the camera with a clear, transparent background, then puts its own back.
std::optional<Rgba8Image> RenderTransparent(RenderSystem& render, Camera& camera, int width,
                                            int height) {
    const CameraClearFlags clear = camera.ClearFlags();
    const Color background = camera.BackgroundColor();
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(Color::clear());
    auto image = render.RenderCameraToImage(camera, width, height);
    // Put back before the result is looked at, so the camera keeps its own background even when no
    // image came out.
    camera.SetClearFlags(clear);
    camera.SetBackgroundColor(background);
    return image;
}

}  // namespace

std::string Screenshot::GetSafePath(std::string_view path) {
    std::string safe = Replaced(path, IsInvalidInPath);
    std::size_t start = 0;
    // Looks at one segment between slashes at a time. A segment of dots only is overwritten at
    // equal length, so positions stay valid: "../a/..b" becomes "__/a/..b". Empty segments stay as
    // they are, and after the last one `start` passes the size and ends the loop.
    while (start <= safe.size()) {
        const std::size_t end = std::min(safe.find('/', start), safe.size());
        const auto segment = std::string_view(safe).substr(start, end - start);
        if (!segment.empty() && segment.find_first_not_of('.') == std::string_view::npos) {
            std::fill_n(safe.begin() + static_cast<std::ptrdiff_t>(start), segment.size(), '_');
        }
        start = end + 1;
    }
    return safe;
}

std::string Screenshot::GetSafeFilename(std::string_view filename) {
    return Replaced(filename, IsInvalidInFileName);
}

std::string Screenshot::FileName(std::string_view prefix,
                                 std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    return fmt::format("{}_{:%y%m%d_%H%M%S}.png", prefix, local);
}

Rgba8Image Screenshot::Mirrored(const Rgba8Image& image) {
    Rgba8Image mirrored = image;
    const auto width = static_cast<std::size_t>(image.Width);
    for (std::size_t row = 0; row < static_cast<std::size_t>(image.Height); ++row) {
        const std::uint8_t* from = image.Pixels.data() + row * width * 4;
        std::uint8_t* to = mirrored.Pixels.data() + row * width * 4;
        for (std::size_t i = 0; i < width; ++i) {
            // Pixels are four bytes each and move as a whole, so the channel order is kept. In a
            // row 3 wide, pixel 0 goes to 2, 1 stays and 2 goes to 0.
            std::copy_n(from + i * 4, 4, to + (width - 1 - i) * 4);
        }
    }
    return mirrored;
}

std::filesystem::path Screenshot::TakeScreenshot() {
    // Outer slashes must go: joining a path that starts with "/" would replace the data directory
    // instead of extending it. The cleaned values are stored back into the settings.
    Folder = GetSafePath(Trimmed(Folder, '/'));
    FilenamePrefix = GetSafeFilename(FilenamePrefix);
    RenderSystem* render = Engine::FindSystem<RenderSystem>();
    Camera* camera = GetComponent<Camera>();
    if (render == nullptr || camera == nullptr || Width < 1 || Height < 1 ||
        !PlatformServices::IsInstalled()) {
        Log::Error(
            "needs a camera on its object, a renderer, the data directory and a size of "
            "at least 1 × 1",
            ToString());
        return {};
    }
    // The project draws in gamma space: the pixels go into the file as they are.
    std::optional<Rgba8Image> image = EnsureTransparentBackground
                                          ? RenderTransparent(*render, *camera, Width, Height)
                                          : render->RenderCameraToImage(*camera, Width, Height);
    if (!image) {
        Log::Warning("this renderer keeps no pictures, so none is written", Context);
        return {};
    }
    if (FlipX) {
        *image = Mirrored(*image);
    }
    const std::filesystem::path file =
        PlatformServices::Instance().FileLocations().PersistentDataPath() / Folder /
        FileName(FilenamePrefix, std::chrono::system_clock::now());
    if (!PngFile::Write(file, *image)) {
        return {};
    }
    Log::Info("Screenshot saved to:\n" + file.string(), Context);
    return file;
}

}  // namespace mm::game
