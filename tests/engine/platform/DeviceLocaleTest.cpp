#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/platform/DeviceLocale.h"
#include "tests/engine/platform/LogRecorder.h"

namespace mm {
namespace {

struct NameCase {
    const char* name;
    const char* code;
    SystemLanguage language;
};

class DeviceLocaleNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(DeviceLocaleNames, GiveTheLanguageCodeAndTheSystemLanguage) {
    const auto locale = DeviceLocale::Parse(GetParam().name);
    ASSERT_TRUE(locale.has_value());
    EXPECT_EQ(locale->LanguageCode(), GetParam().code);
    EXPECT_EQ(locale->Language(), GetParam().language) << SystemLanguageName(locale->Language());
}

INSTANTIATE_TEST_SUITE_P(
    Names, DeviceLocaleNames,
    ::testing::Values(NameCase{"de_DE.UTF-8", "de", SystemLanguage::German},
                      NameCase{"de", "de", SystemLanguage::German},
                      NameCase{"pt-BR", "pt", SystemLanguage::Portuguese},
                      NameCase{"ca_ES@valencia", "ca", SystemLanguage::Catalan},
                      NameCase{"sr_RS@latin", "sr", SystemLanguage::SerboCroatian},
                      NameCase{"zh_TW.UTF-8", "zh", SystemLanguage::ChineseTraditional},
                      NameCase{"zh_Hans_CN", "zh", SystemLanguage::ChineseSimplified},
                      NameCase{"zh", "zh", SystemLanguage::Chinese},
                      NameCase{"nb_NO", "nb", SystemLanguage::Norwegian},
                      NameCase{"iw_IL", "iw", SystemLanguage::Hebrew},
                      NameCase{"HI", "hi", SystemLanguage::Unknown},
                      NameCase{"fil_PH", "fil", SystemLanguage::Unknown},
                      NameCase{"C.UTF-8", "en", SystemLanguage::English},
                      NameCase{"POSIX", "en", SystemLanguage::English}));

TEST(DeviceLocaleTest, RefusesTextThatIsNoLocaleName) {
    for (const char* name : {"", "d", "../de", "de_", "de DE", "12", "de.", "de@x-y", "de/../x"}) {
        EXPECT_FALSE(DeviceLocale::Parse(name).has_value()) << '"' << name << '"';
    }
}

TEST(DeviceLocaleTest, TheFirstVariableSetDecides) {
    struct Case {
        std::map<std::string, std::string> environment;
        const char* code;
    };
    const Case cases[] = {
        {{}, "en"},
        {{{"LANG", "fr_FR.UTF-8"}}, "fr"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "it_IT"}}, "it"},
        {{{"LANG", "fr_FR"}, {"LC_MESSAGES", "it_IT"}, {"LC_ALL", "es_ES"}}, "es"},
        {{{"LC_ALL", "es_ES"}, {"LANGUAGE", "de:en"}}, "de"},
        {{{"LANGUAGE", ":pt_BR:en"}}, "pt"},
        {{{"LANGUAGE", ""}, {"LANG", "it_IT"}}, "it"},
        {{{"LANGUAGE", ":::"}, {"LANG", "it_IT"}}, "it"},
    };
    for (const Case& c : cases) {
        const DeviceLocale locale =
            DeviceLocale::FromEnvironment([&](const char* name) -> const char* {
                const auto found = c.environment.find(name);
                return found == c.environment.end() ? nullptr : found->second.c_str();
            });
        EXPECT_EQ(locale.LanguageCode(), c.code);
    }
}

TEST(DeviceLocaleTest, AVariableThatIsNoLocaleNameGivesEnglishWithAWarning) {
    const test::LogRecorder log;
    const DeviceLocale locale = DeviceLocale::FromEnvironment([](const char* name) -> const char* {
        return std::string(name) == "LANG" ? "$$" : nullptr;
    });
    EXPECT_EQ(locale.Language(), SystemLanguage::English);
    EXPECT_TRUE(log.Contains(LogKind::Warning, "LANG is no locale name"));
}

}  // namespace
}  // namespace mm
