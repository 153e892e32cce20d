#pragma once

#include <filesystem>
#include <string>

#include "engine/render/FontWeight.h"

namespace mm {

// Finds the TrueType file of the interface font. No font file ships with the game: it comes
// from the system's font package (fonts-dejavu-core on Debian).
class FontLocator {
public:
    static constexpr const char* DefaultFamily = "DejaVu Sans";
    // Environment variables naming a font file that replaces the regular or the bold face.
    static constexpr const char* RegularVariable = "MM_FONT";
    static constexpr const char* BoldVariable = "MM_FONT_BOLD";

    // A file chosen by a setting; it wins over the environment. An empty path clears it.
    static void SetOverride(FontWeight weight, const std::filesystem::path& file);

    // The setting, else the environment variable, else what fontconfig matches for the default
    // family, else the Debian package's own path. A named file that does not exist is logged and
    // skipped. Empty when nothing is found (logged).
    static std::filesystem::path Find(FontWeight weight);
    static std::filesystem::path FindWithFontconfig(const std::string& family, FontWeight weight);

private:
    static std::filesystem::path s_overrides[2];
};

}  // namespace mm
