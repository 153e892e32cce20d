#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/SystemLanguage.h"

namespace mm {

// The language the device is set to, as a phone reports it: the locale's language code (lower
// case: "de", "pt", "fil") and the system language that code names. On the desktop it comes
// from the environment, read the way gettext reads it.
class DeviceLocale {
public:
    // Asked in this order; the first that is set and not empty decides.
    static constexpr std::array<const char*, 4> Variables = {"LANGUAGE", "LC_ALL", "LC_MESSAGES",
                                                             "LANG"};
    using Lookup = std::function<const char*(const char*)>;

    // English.
    DeviceLocale();

    // A locale name: "de", "de_DE.UTF-8", "pt-BR", "sr@latin", "zh_Hant_TW"; "C" and "POSIX"
    // are English. Nothing for text that is not one (letters for the language, then territory,
    // script, codeset and modifier parts).
    static std::optional<DeviceLocale> Parse(std::string_view name);

    // LANGUAGE holds a list ("de:en"), of which the first entry counts. With none of the
    // variables set the locale is English; a value that is no locale name gives English too,
    // with a warning.
    static DeviceLocale FromEnvironment(const Lookup& lookup);
    static DeviceLocale FromEnvironment();

    const std::string& LanguageCode() const { return _code; }
    SystemLanguage Language() const { return _language; }

private:
    DeviceLocale(std::string code, SystemLanguage language)
        : _code(std::move(code)), _language(language) {}

    std::string _code;
    SystemLanguage _language;
};

}  // namespace mm
