#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/platform/SystemLanguage.h"
#include "engine/tasks/FrameTask.h"

namespace mm::game {

// The texts of one language, looked up by their English wording: a key without an entry is
// shown as it is, so English needs no entries.
class Localization {
public:
    static constexpr std::string_view EnglishFile = "en.json";
    // A language file is a few kilobytes; anything near this is not one.
    static constexpr std::size_t MaxFileBytes = 4 * 1024 * 1024;

    // False from the start of a load until it has ended; a load that fails still ends ready.
    bool IsReady() const { return _isReady; }
    // The path of the file the texts come from; empty while they are English.
    const std::string& UsedLocalizationFile() const { return _usedLocalizationFile; }

    // The language file of `language` in the application data folder (after logging the
    // system language and the locale code). Throws when the platform services are not there.
    static std::string GetLocalizationFile(SystemLanguage language);
    // The file name alone: by the system language, and for a language the platform does not
    // know by the locale code ("hi", "ms"); "en.json" for the rest.
    static std::string_view FileNameFor(SystemLanguage language, std::string_view languageCode);
    // The device locale's language code ("de", "hi"), or "Error. <reason>" when the platform
    // cannot say.
    static std::string GetLanguageCode();

    // Loads the texts of `filePath`, or of the device's language when it is empty; a path with
    // "://" in it is fetched from that address. A file that is missing, unreadable, not a
    // language file or holds a key twice is logged as an error and leaves the texts English.
    // Lookups during the load use the texts of the one before.
    FrameTask LoadLocalization(std::string filePath);

    // The translation of `key`, or `key` itself.
    std::string GetValue(const std::string& key) const;

private:
    using Table = std::unordered_map<std::string, std::string>;

    // Throws std::runtime_error saying what is wrong.
    static std::string ReadText(const std::string& path);
    static Table BuildTable(std::string_view text);

    std::optional<Table> _localizedText;
    bool _isReady = false;
    std::string _usedLocalizationFile;
};

}  // namespace mm::game
