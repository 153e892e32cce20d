/*
 * Turns a language value into its name by using the enumerator's number as an index into a table.
 * The table's size is taken from Unknown, so Unknown must stay the last enumerator. A surplus name
 * does not compile, but a missing one does and leaves an empty name at the end, so both lists must
 * change together.
 */
#include "engine/platform/SystemLanguage.h"

#include <array>

namespace mm {

namespace {

// In the order of the enumeration.
constexpr std::array<std::string_view, static_cast<std::size_t>(SystemLanguage::Unknown) + 1>
    Names = {"Afrikaans",
             "Arabic",
             "Basque",
             "Belarusian",
             "Bulgarian",
             "Catalan",
             "Chinese",
             "ChineseSimplified",
             "ChineseTraditional",
             "Czech",
             "Danish",
             "Dutch",
             "English",
             "Estonian",
             "Faroese",
             "Finnish",
             "French",
             "German",
             "Greek",
             "Hebrew",
             "Hungarian",
             "Icelandic",
             "Indonesian",
             "Italian",
             "Japanese",
             "Korean",
             "Latvian",
             "Lithuanian",
             "Norwegian",
             "Polish",
             "Portuguese",
             "Romanian",
             "Russian",
             "SerboCroatian",
             "Slovak",
             "Slovenian",
             "Spanish",
             "Swedish",
             "Thai",
             "Turkish",
             "Ukrainian",
             "Vietnamese",
             "Unknown"};

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    // German is 17 and yields Names[17]. A value cast from outside the enumeration, negative ones
    // included, gives a too large index and yields "Unknown".
    return index < Names.size() ? Names[index] : Names.back();
}

}  // namespace mm
