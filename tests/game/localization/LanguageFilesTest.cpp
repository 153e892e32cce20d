/*
 * Checks the shipped language files against the texts the game can show. The needed keys come from
 * two sources, a fixed list for the code and a search through the JSON of the templates and
 * scenes. The German file is checked against both, and the translations must have exactly its
 * keys, so a gap in any of them is found. Each translation must also keep the placeholders and
 * line breaks of its key.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "game/localization/LocalizationData.h"
#include "tests/support/SourceTree.h"

namespace mm::game {
namespace {

// The keys the game's code passes to the lookup itself.
const std::set<std::string> CodeKeys = {
    "RUN",
    "YES",
    "NO",
    "Return to home menu?",
    "Please note that if you revoke your consent, changes will take effect after the App is "
    "restarted and your user license to use the App will cease automatically.\n\nWithdraw consent "
    "anyway?",
};

// English is left out, because its keys are already the English texts and its file has no entries.
const char* const Translations[] = {"de.json", "es.json", "fr.json", "it.json"};

// Binary mode passes the bytes on unchanged. A file that cannot be opened reads as an empty
// string.
std::string Read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

LocalizationData Load(const char* name) {
    return LocalizationData::Parse(
        Read(test::AssetsFolder() / Files::ApplicationDataFolderName / name));
}

std::set<std::string> KeysOf(const LocalizationData& data) {
    std::set<std::string> keys;
    for (const LocalizationItem& item : data.Items) {
        // The set would silently swallow a repeated key, so the result of the insert is checked to
        // report it.
        EXPECT_TRUE(keys.insert(item.Key).second) << "\"" << item.Key << "\" twice";
    }
    return keys;
}

// Every "text" setting of a component in a template or scene that reads as words.
void CollectTexts(const nlohmann::json& json, std::set<std::string>& texts) {
    if (json.is_object()) {
        const auto text = json.find("text");
        // An object without a type is not taken for a component. The text needs at least one Latin
        // letter, so "12" or "{0}" asks for no translation while "Level {0}" does.
        if (json.contains("type") && text != json.end() && text->is_string() &&
            std::regex_search(text->get<std::string>(), std::regex("[A-Za-z]"))) {
            texts.insert(text->get<std::string>());
        }
    }
    // Goes on into objects and arrays alike, even below an object whose text was just taken, since
    // components may be nested. Plain values end the recursion.
    if (json.is_structured()) {
        for (const auto& child : json) {
            CollectTexts(child, texts);
        }
    }
}

std::set<std::string> SceneTexts() {
    std::set<std::string> texts;
    for (const char* folder : {"Models", "Scenes"}) {
        // Iterating over a folder that does not exist would throw, so it is skipped.
        if (!std::filesystem::exists(test::AssetsFolder() / folder)) {
            continue;
        }
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(test::AssetsFolder() / folder)) {
            if (entry.path().extension() == ".json") {
                CollectTexts(nlohmann::json::parse(Read(entry.path())), texts);
            }
        }
    }
    return texts;
}

// Gives the markers in the order they appear, repeats included: "{0} of {1}" gives {0} and {1}.
std::vector<std::string> Placeholders(const std::string& text) {
    std::vector<std::string> found;
    const std::regex placeholder(R"(\{\d+\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
         it != std::sregex_iterator(); ++it) {
        found.push_back(it->str());
    }
    return found;
}

TEST(LanguageFilesTest, EnglishNeedsNoEntries) {
    EXPECT_TRUE(Load("en.json").Items.empty());
}

TEST(LanguageFilesTest, EveryTranslationHasTheSameKeysWithTheCodesAndTheScenesTexts) {
    // German serves as the reference. The loop at the end holds the other files to the same keys,
    // so the checks against code and scenes count for them as well.
    const std::set<std::string> keys = KeysOf(Load("de.json"));
    for (const std::string& key : CodeKeys) {
        EXPECT_TRUE(keys.contains(key)) << "the code's key \"" << key << "\" has no entry";
    }
    for (const std::string& text : SceneTexts()) {
        EXPECT_TRUE(keys.contains(text)) << "the scene text \"" << text << "\" has no entry";
    }
    for (const char* name : Translations) {
        EXPECT_EQ(KeysOf(Load(name)), keys) << name;
    }
}

TEST(LanguageFilesTest, TranslationsKeepPlaceholdersAndLineBreaks) {
    for (const char* name : Translations) {
        for (const LocalizationItem& item : Load(name).Items) {
            EXPECT_FALSE(item.Value.empty()) << name << ": " << item.Key;
            // Compares whole lists, so a translation may neither drop a marker nor change the
            // order in which they appear.
            EXPECT_EQ(Placeholders(item.Value), Placeholders(item.Key)) << name << ": " << item.Key;
            EXPECT_EQ(std::count(item.Value.begin(), item.Value.end(), '\n'),
                      std::count(item.Key.begin(), item.Key.end(), '\n'))
                << name << ": " << item.Key;
        }
    }
}

}  // namespace
}  // namespace mm::game
