/*
 * Turns a locale name into a language code and a SystemLanguage value. FromEnvironment walks the
 * variables and hands the first entry it finds to Parse, which cuts off modifier and codeset,
 * splits the rest into lower-case subtags and checks them. LanguageOf then looks up the first
 * subtag, and ChineseOf reads the rest when the language is Chinese. A well-formed language that
 * the table lacks keeps its code and gets SystemLanguage::Unknown. An entry that does not parse
 * ends the search with English, and later variables are not asked.
 */
#include "engine/platform/DeviceLocale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace mm {

namespace {

// ISO 639 codes (and the older ones phones still report: "iw", "in") of the languages the
// platform knows. Chinese is told apart by its script or territory.
constexpr std::pair<std::string_view, SystemLanguage> Languages[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},       {"cs", SystemLanguage::Czech},
    {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},       {"fi", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// True for empty text, as is Alphanumeric, so Parse tests for emptiness separately where it
// matters.
bool Letters(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isalpha(c) != 0; });
}

// Letters and digits, and `extra` characters.
bool Alphanumeric(std::string_view text, std::string_view extra = {}) {
    return std::all_of(text.begin(), text.end(), [extra](unsigned char c) {
        return std::isalnum(c) != 0 || extra.find(static_cast<char>(c)) != std::string_view::npos;
    });
}

// The first entry of a list like "de:en" that is not empty; empty when there is none.
std::string_view FirstEntry(std::string_view list) {
    // Leading colons are skipped, so ":de:en" gives "de".
    const std::size_t start = list.find_first_not_of(':');
    if (start == std::string_view::npos) {
        return {};
    }
    list.remove_prefix(start);
    // With no further colon, find gives npos and substr takes the whole rest.
    return list.substr(0, list.find(':'));
}

// "zh_Hant_TW" → {"zh", "hant", "tw"}; empty parts are kept so that they can be refused.
std::vector<std::string> Subtags(std::string_view tag) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The loop runs one step past the last character so that the final part is stored too. Empty
    // text thus gives one empty part, and the result always has an element 0, which Parse and
    // LanguageOf rely on.
    for (std::size_t i = 0; i <= tag.size(); ++i) {
        if (i == tag.size() || tag[i] == '_' || tag[i] == '-') {
            parts.push_back(Lower(tag.substr(start, i - start)));
            start = i + 1;
        }
    }
    return parts;
}

// The first telling subtag wins, so a script beats the territory after it: "zh_Hans_TW" is
// Simplified, while plain "zh" stays Chinese.
SystemLanguage ChineseOf(const std::vector<std::string>& subtags) {
    for (const std::string& part : subtags) {
        if (part == "hant" || part == "tw" || part == "hk" || part == "mo") {
            return SystemLanguage::ChineseTraditional;
        }
        if (part == "hans" || part == "cn" || part == "sg") {
            return SystemLanguage::ChineseSimplified;
        }
    }
    return SystemLanguage::Chinese;
}

SystemLanguage LanguageOf(const std::vector<std::string>& subtags) {
    // Subtags are already lower case like the table's codes, so an exact comparison is enough.
    const auto known = std::find_if(std::begin(Languages), std::end(Languages),
                                    [&](const auto& entry) { return entry.first == subtags[0]; });
    if (known == std::end(Languages)) {
        return SystemLanguage::Unknown;
    }
    return known->second == SystemLanguage::Chinese ? ChineseOf(subtags) : known->second;
}

}  // namespace

DeviceLocale::DeviceLocale() : DeviceLocale("en", SystemLanguage::English) {}

std::optional<DeviceLocale> DeviceLocale::Parse(std::string_view name) {
    // Tested first, because the single letter "C" would fail the length check below. The last test
    // covers names like "C.UTF-8".
    if (name == "C" || name == "POSIX" || name.starts_with("C.")) {
        return DeviceLocale();
    }
    // The modifier stands last, so it is cut first. In "de_DE.UTF-8@euro" the '@' is at 11 and the
    // '.' at 5, which leaves "de_DE". The modifier's text is checked but does not affect the
    // result, and an empty one passes.
    const std::size_t modifier = name.find('@');
    if (modifier != std::string_view::npos && !Alphanumeric(name.substr(modifier + 1))) {
        return std::nullopt;
    }
    std::string_view tag = name.substr(0, modifier);
    const std::size_t codeset = tag.find('.');
    if (codeset != std::string_view::npos) {
        const std::string_view set = tag.substr(codeset + 1);
        // Unlike the modifier, a codeset must not be empty: "de." is refused.
        if (set.empty() || !Alphanumeric(set, "-_")) {
            return std::nullopt;
        }
        tag = tag.substr(0, codeset);
    }
    const std::vector<std::string> subtags = Subtags(tag);
    const std::string& language = subtags[0];
    // An empty name fails here, and so does a leading separator: "_DE" has an empty first part.
    if (language.size() < 2 || language.size() > 8 || !Letters(language)) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < subtags.size(); ++i) {
        // Doubled and trailing separators leave an empty part, so "de__DE" and "de_" are refused.
        if (subtags[i].empty() || subtags[i].size() > 8 || !Alphanumeric(subtags[i])) {
            return std::nullopt;
        }
    }
    return DeviceLocale(language, LanguageOf(subtags));
}

DeviceLocale DeviceLocale::FromEnvironment(const Lookup& lookup) {
    for (const char* variable : Variables) {
        const char* value = lookup(variable);
        // A null from lookup counts as empty. The view points into the text lookup returned, which
        // must stay valid for this pass of the loop.
        const std::string_view name = FirstEntry(value != nullptr ? value : "");
        if (name.empty()) {
            continue;
        }
        if (auto locale = Parse(name)) {
            return *locale;
        }
        Log::Warning(std::string(variable) + " is no locale name (\"" + std::string(name) +
                     "\"): the language is English");
        return DeviceLocale();
    }
    return DeviceLocale();
}

DeviceLocale DeviceLocale::FromEnvironment() {
    return FromEnvironment([](const char* variable) { return std::getenv(variable); });
}

}  // namespace mm
