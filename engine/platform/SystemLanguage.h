#pragma once

#include <string_view>

namespace mm {

// The languages a device can report as its system language. A locale the platform does not
// know (Hindi, Malay, Filipino, ...) is Unknown; its locale code still says which it is.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Unknown
};

// The language's name as the logs write it: "German", "ChineseSimplified", "Unknown".
std::string_view SystemLanguageName(SystemLanguage language);

}  // namespace mm
