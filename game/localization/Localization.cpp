#include "game/localization/Localization.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "game/localization/LocalizationData.h"

namespace mm::game {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string WithoutByteOrderMark(std::string text) {
    if (text.starts_with(ByteOrderMark)) {
        text.erase(0, ByteOrderMark.size());
    }
    return text;
}

std::string Fetch(const std::string& address) {
    HttpResponse response = PlatformServices::Instance().Http().Get(address);
    if (!response.Succeeded()) {
        throw std::runtime_error("cannot be fetched: " + response.message);
    }
    return std::move(response.body);
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot be opened");
    }
    std::string text;
    char buffer[4096];
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(file.gcount()));
        if (text.size() > Localization::MaxFileBytes) {
            throw std::runtime_error("is larger than a language file can be");
        }
    }
    if (file.bad()) {
        throw std::runtime_error("cannot be read");
    }
    return text;
}

}  // namespace

std::string Localization::GetLocalizationFile(SystemLanguage language) {
    const std::string code = GetLanguageCode();
    Log::Info("SystemLanguage: " + std::string(SystemLanguageName(language)) +
              ", LanguageCode: " + code);
    const auto path = PlatformServices::Instance().FileLocations().ApplicationDataFile(
        FileNameFor(language, code));
    return path ? path->string() : std::string();
}

std::string_view Localization::FileNameFor(SystemLanguage language, std::string_view code) {
    using enum SystemLanguage;
    switch (language) {
        case Afrikaans:
            return "af.json";
        case Arabic:
            return "ar.json";
        case Catalan:
        case Spanish:
            return "es.json";
        case Chinese:
        case ChineseSimplified:
        case ChineseTraditional:
            return "zh.json";
        case Czech:
            return "cs.json";
        case Danish:
            return "da.json";
        case Dutch:
            return "nl.json";
        case Finnish:
            return "fi.json";
        case French:
            return "fr.json";
        case German:
            return "de.json";
        case Greek:
            return "el.json";
        case Hebrew:
            return "he.json";
        case Hungarian:
            return "hu.json";
        case Indonesian:
            return "id.json";
        case Italian:
            return "it.json";
        case Japanese:
            return "jp.json";
        case Korean:
            return "ko.json";
        case Norwegian:
            return "no.json";
        case Polish:
            return "pl.json";
        case Portuguese:
            return "pt.json";
        case Romanian:
            return "ro.json";
        case Russian:
            return "ru.json";
        case SerboCroatian:
            return "hr.json";
        case Slovak:
            return "sk.json";
        case Swedish:
            return "sv.json";
        case Thai:
            return "th.json";
        case Turkish:
            return "tr.json";
        case Ukrainian:
            return "uk.json";
        case Vietnamese:
            return "vi.json";
        case Unknown: {
            const auto startsWith = [code](char first, char second) {
                return code.size() >= 2 && (code[0] | 0x20) == first && (code[1] | 0x20) == second;
            };
            if (startsWith('h', 'i')) {
                return "hi.json";
            }
            if (startsWith('m', 's')) {
                return "ms.json";
            }
            return EnglishFile;
        }
        default:
            return EnglishFile;
    }
}

std::string Localization::GetLanguageCode() {
    try {
        return PlatformServices::Instance().Locale().LanguageCode();
    } catch (const std::exception& e) {
        return std::string("Error. ") + e.what();
    }
}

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
        _localizedText.reset();
        _usedLocalizationFile.clear();
    }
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
    return WithoutByteOrderMark(path.find("://") != std::string::npos ? Fetch(path)
                                                                      : ReadFile(path));
}

Localization::Table Localization::BuildTable(std::string_view text) {
    LocalizationData data;
    try {
        data = LocalizationData::Parse(text);
    } catch (const LocalizationData::FormatError& e) {
        throw std::runtime_error(std::string("is not a language file: ") + e.what());
    }
    Table table;
    for (LocalizationItem& item : data.Items) {
        if (table.contains(item.Key)) {
            throw std::runtime_error("holds the key \"" + item.Key + "\" twice");
        }
        table.emplace(std::move(item.Key), std::move(item.Value));
    }
    return table;
}

}  // namespace mm::game
