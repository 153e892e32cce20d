/*
 * Picks the font file by trying sources in a fixed order and returning the first that names an
 * existing file. The override and the environment variable go through Usable, which warns when a
 * named file is absent; the later fallbacks are tested silently, and an error is logged only when
 * all have failed. Overrides are static and read on each call to Find, so one set later affects
 * only later searches.
 */
#include "engine/render/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace mm {

std::filesystem::path FontLocator::s_overrides[2];

namespace {

int Slot(FontWeight weight) {
    return weight == FontWeight::Bold ? 1 : 0;
}

bool IsFile(const std::filesystem::path& file) {
    std::error_code error;
    // The overload with an error code returns false when the path cannot be examined, where the
    // other one would throw and end the search.
    return std::filesystem::is_regular_file(file, error);
}

// A named file is used when it is there; otherwise the search goes on.
bool Usable(const std::filesystem::path& file, const char* source) {
    // An empty path means that nothing was chosen, so it is passed over without a warning.
    if (file.empty()) {
        return false;
    }
    if (!IsFile(file)) {
        Log::Warning(std::string("FontLocator: the font file named by ") + source +
                         " does not exist; looking further",
                     file.string());
        return false;
    }
    return true;
}

std::filesystem::path DebianPath(FontWeight weight) {
    return weight == FontWeight::Bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                                      : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

}  // namespace

void FontLocator::SetOverride(FontWeight weight, const std::filesystem::path& file) {
    s_overrides[Slot(weight)] = file;
}

std::filesystem::path FontLocator::Find(FontWeight weight) {
    if (Usable(s_overrides[Slot(weight)], "the font setting")) {
        return s_overrides[Slot(weight)];
    }
    const char* variable = weight == FontWeight::Bold ? BoldVariable : RegularVariable;
    const char* fromEnvironment = std::getenv(variable);
    // getenv returns null for an unset variable, and a path cannot be built from null, so that
    // test has to come first.
    if (fromEnvironment != nullptr && Usable(fromEnvironment, variable)) {
        return fromEnvironment;
    }
    // Fontconfig answers with the closest font it knows, so this may be a different family when
    // the default one is not installed.
    std::filesystem::path matched = FindWithFontconfig(DefaultFamily, weight);
    if (!matched.empty()) {
        return matched;
    }
    if (IsFile(DebianPath(weight))) {
        return DebianPath(weight);
    }
    Log::Error(std::string("FontLocator: no font found for ") + DefaultFamily +
               "; install fonts-dejavu-core or set " + variable);
    return {};
}

std::filesystem::path FontLocator::FindWithFontconfig(const std::string& family,
                                                      FontWeight weight) {
    // Loads a separate configuration that this function owns, hence the FcConfigDestroy at the
    // end.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) {
        return {};
    }
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT,
                        weight == FontWeight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions must precede FcFontMatch: they apply the configured aliases and fill in
    // the properties the pattern leaves open.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::filesystem::path file;
    FcChar8* matchedFile = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &matchedFile) == FcResultMatch &&
        IsFile(reinterpret_cast<const char*>(matchedFile))) {
        // The matched string belongs to the pattern, so it is copied into the path before the
        // pattern is destroyed below.
        file = reinterpret_cast<const char*>(matchedFile);
    }
    if (match != nullptr) {
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return file;
}

}  // namespace mm
