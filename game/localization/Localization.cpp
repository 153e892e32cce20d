/*
 * Chooses a language file, reads it from disk or over HTTP and turns it into a table from English
 * text to translation. LoadLocalization runs the whole path: GetLocalizationFile and FileNameFor
 * name the file, ReadText gets its content and BuildTable checks and indexes it. The helpers
 * report faults as exceptions, which LoadLocalization catches in one place, falling back to
 * English. GetValue reads whatever table the last load left.
 */
#include "game/localization/Localization.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/platform/PlatformServices.h"
#include "game/localization/LocalizationData.h"

namespace mm::game {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The languages with a file of their own; every other one is English.
constexpr std::pair<SystemLanguage, std::string_view> LanguageFiles[] = {
    {SystemLanguage::Afrikaans, "af.json"},
    {SystemLanguage::Arabic, "ar.json"},
    {SystemLanguage::Catalan, "es.json"},
    {SystemLanguage::Spanish, "es.json"},
    {SystemLanguage::Chinese, "zh.json"},
    {SystemLanguage::ChineseSimplified, "zh.json"},
    {SystemLanguage::ChineseTraditional, "zh.json"},
    {SystemLanguage::Czech, "cs.json"},
    {SystemLanguage::Danish, "da.json"},
    {SystemLanguage::Dutch, "nl.json"},
    {SystemLanguage::Finnish, "fi.json"},
    {SystemLanguage::French, "fr.json"},
    {SystemLanguage::German, "de.json"},
    {SystemLanguage::Greek, "el.json"},
    {SystemLanguage::Hebrew, "he.json"},
    {SystemLanguage::Hungarian, "hu.json"},
    {SystemLanguage::Indonesian, "id.json"},
    {SystemLanguage::Italian, "it.json"},
    {SystemLanguage::Japanese, "jp.json"},
    {SystemLanguage::Korean, "ko.json"},
    {SystemLanguage::Norwegian, "no.json"},
    {SystemLanguage::Polish, "pl.json"},
    {SystemLanguage::Portuguese, "pt.json"},
    {SystemLanguage::Romanian, "ro.json"},
    {SystemLanguage::Russian, "ru.json"},
    {SystemLanguage::SerboCroatian, "hr.json"},
    {SystemLanguage::Slovak, "sk.json"},
    {SystemLanguage::Swedish, "sv.json"},
    {SystemLanguage::Thai, "th.json"},
    {SystemLanguage::Turkish, "tr.json"},
    {SystemLanguage::Ukrainian, "uk.json"},
    {SystemLanguage::Vietnamese, "vi.json"},
};

// The size is compared first, since std::equal would otherwise read past the end of a shorter
// text. The casts matter because std::tolower is undefined for negative char values.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

std::string WithoutByteOrderMark(std::string text) {
    if (text.starts_with(ByteOrderMark)) {
        text.erase(0, ByteOrderMark.size());
    }
    return text;
}

// The message is the tail of a sentence: LoadLocalization puts the quoted path in front of it.
// ReadText and BuildTable word theirs the same way.
std::string Fetch(const std::string& address) {
    HttpResponse response = PlatformServices::Instance().Http().Get(address);
    if (!response.Succeeded()) {
        throw std::runtime_error("cannot be fetched: " + response.message);
    }
    return std::move(response.body);
}

}  // namespace

std::string Localization::GetLocalizationFile(SystemLanguage language) {
    const std::string code = GetLanguageCode();
    Log::Info("SystemLanguage: " + std::string(SystemLanguageName(language)) +
              ", LanguageCode: " + code);
    const auto path = PlatformServices::Instance().FileLocations().ApplicationDataFile(
        FileNameFor(language, code));
    // When the platform names no path, the result is an empty string, which ReadText turns into an
    // error.
    return path ? path->string() : std::string();
}

// The table goes first, so the code counts just for an Unknown language: Unknown with "hi-IN"
// gives "hi.json", while German with the same code stays "de.json". An "Error. ..." text from
// GetLanguageCode matches neither prefix and ends at English.
std::string_view Localization::FileNameFor(SystemLanguage language, std::string_view code) {
    const auto named =
        std::find_if(std::begin(LanguageFiles), std::end(LanguageFiles),
                     [language](const auto& entry) { return entry.first == language; });
    if (named != std::end(LanguageFiles)) {
        return named->second;
    }
    if (language == SystemLanguage::Unknown) {
        if (StartsWithIgnoringCase(code, "hi")) {
            return "hi.json";
        }
        if (StartsWithIgnoringCase(code, "ms")) {
            return "ms.json";
        }
    }
    return EnglishFile;
}

// A failure becomes text instead of an exception, so a missing code alone does not stop the choice
// of a file.
std::string Localization::GetLanguageCode() {
    try {
        return PlatformServices::Instance().Locale().LanguageCode();
    } catch (const std::exception& e) {
        return std::string("Error. ") + e.what();
    }
}

// The path is taken by value so that the coroutine owns it, whatever becomes of the caller's
// string. There is no co_await in the body, so once started it runs to its end without a pause.
FrameTask Localization::LoadLocalization(std::string filePath) {
    _isReady = false;
    try {
        if (filePath.empty()) {
            filePath = GetLocalizationFile(PlatformServices::Instance().Locale().Language());
        }
        Table table = BuildTable(ReadText(filePath));
        _localizedText = std::move(table);
        _usedLocalizationFile = filePath;
        Log::Info("Localization: " + filePath);
    } catch (const std::exception& e) {
        // The home scene waits for the texts: English keeps the game going.
        Log::Error("Localization: \"" + filePath + "\" " + e.what() +
                   "; the texts are shown in English");
        // Table and path are cleared together, so UsedLocalizationFile does not name a file whose
        // texts are not in use.
        _localizedText.reset();
        _usedLocalizationFile.clear();
    }
    // Set after both outcomes, because a caller waiting for IsReady would otherwise wait forever
    // after a failed load.
    _isReady = true;
    co_return;
}

std::string Localization::GetValue(const std::string& key) const {
    if (_localizedText) {
        if (const auto found = _localizedText->find(key); found != _localizedText->end()) {
            return found->second;
        }
    }
    return key;
}

std::string Localization::ReadText(const std::string& path) {
    if (path.empty()) {
        throw std::runtime_error("is no language file the platform can name");
    }
    // Downloaded and local text both pass through here, so BuildTable gets them without the mark.
    // The size limit is given to the local read alone.
    return WithoutByteOrderMark(path.find("://") != std::string::npos
                                    ? Fetch(path)
                                    : RegularFile::Read(path, MaxFileBytes));
}

Localization::Table Localization::BuildTable(std::string_view text) {
    LocalizationData data;
    try {
        data = LocalizationData::Parse(text);
    } catch (const LocalizationData::FormatError& e) {
        // FormatError is itself a runtime_error and would reach LoadLocalization anyway; it is
        // wrapped to make the message continue the sentence begun with the path.
        throw std::runtime_error(std::string("is not a language file: ") + e.what());
    }
    Table table;
    for (LocalizationItem& item : data.Items) {
        // Tested before the emplace, which may already have moved the key away when it finds a
        // duplicate, and the message still needs it.
        if (table.contains(item.Key)) {
            throw std::runtime_error("holds the key \"" + item.Key + "\" twice");
        }
        table.emplace(std::move(item.Key), std::move(item.Value));
    }
    return table;
}

}  // namespace mm::game
