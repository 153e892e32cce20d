/*
 * Checks the privacy menu in the complete home scene: its switches, the link in its text, the
 * question on leaving it and the effect of the analytics consent. Each test starts the game with
 * StartAtHome and opens the menu through the action bar with OpenPrivacy. The consents are stored
 * settings that survive a restart, which lets a test change one and look at the next start.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Toggle.h"
#include "game/presentation/Colors.h"
#include "game/presentation/HomeMenu.h"
#include "game/presentation/PrivacyMenu.h"
#include "game/presentation/popups/Message.h"
#include "tests/game/presentation/HomeScene.h"

namespace mm::game {
namespace {

// The privacy menu of the home scene, reached through the action bar, outside the consent
// region.
class HomePrivacyTest : public test::HomeScene {
protected:
    static constexpr const char* Panel = "Home/Menus/PrivacyMenu/Panel/";

    void StartAtHome() {
        // This must be set before the restart, because the vendor list answers with it when the
        // game asks. Restart also serves as the first start, and it keeps the data directory, so
        // files written beforehand are found.
        consentRegion = false;
        Restart();
        ASSERT_TRUE(WaitFor<HomeMenu>());
    }
    void OpenPrivacy() {
        Click<Button>("ActionBar/ActionBar/Options/Privacy");
        ASSERT_TRUE(WaitFor<PrivacyMenu>());
    }
    static Toggle& Switch(const char* name) { return Get<Toggle>(Panel + std::string(name)); }
    static Color Caption(const char* name) {
        return Get<Text>(Panel + std::string(name) + "/Label").GetColor();
    }
    static Message& Question() { return Get<Message>("PopUps/Message"); }
};

TEST_F(HomePrivacyTest, TheSwitchesShowTheStoredConsentsAndStoreEachChangeAtOnce) {
    StartAtHome();
    // The consent is changed before the menu opens, so the switch has to take its position from
    // the stored value. Analytics is left alone and shows that an untouched consent counts as
    // given.
    PrivacySettings::SetAdsConsent(false);
    OpenPrivacy();
    EXPECT_FALSE(Switch(PrivacyMenu::AdsConsent).IsOn());
    EXPECT_EQ(Caption(PrivacyMenu::AdsConsent), Colors::Red);
    EXPECT_TRUE(Switch(PrivacyMenu::AnalyticsConsent).IsOn());
    EXPECT_EQ(Caption(PrivacyMenu::AnalyticsConsent), Colors::Green);
    EXPECT_FALSE(PrivacySettings::AdsConsent()) << "showing a consent stores nothing";

    // The switch starts on, so the first click must store false and the second true. No frame is
    // run between a click and its checks.
    for (const bool on : {false, true}) {
        Click<Toggle>(Panel + std::string(PrivacyMenu::AnalyticsConsent));
        EXPECT_EQ(PrivacySettings::AnalyticsConsent(), on);
        EXPECT_EQ(Caption(PrivacyMenu::AnalyticsConsent), on ? Colors::Green : Colors::Red);
    }
}

TEST_F(HomePrivacyTest, TheConsentTextLinksThePrivacyPolicy) {
    // The remote settings are read at the start, so the file has to be there before StartAtHome.
    WriteRemoteConfig(R"({"PrivacyPolicy": "https://example.org/policy"})");
    StartAtHome();
    OpenPrivacy();
    const std::string text = TextAt(Panel + std::string(PrivacyMenu::Consent));
    EXPECT_NE(text.find("Our privacy policy: <a href=https://example.org/policy>"
                        "https://example.org/policy</a>"),
              std::string::npos)
        << text;
}

// Leaving the privacy menu with a consent withdrawn asks, with the game paused, whether to
// withdraw it; "NO" stays in the menu. With both consents given nothing is asked.
TEST_F(HomePrivacyTest, ReturningWithAConsentWithdrawnAsksFirst) {
    const struct {
        bool ads;
        bool analytics;
        const char* answer;  // none: no question
        bool staysInPrivacy;
    } cases[] = {
        {true, true, nullptr, false}, {false, true, "Right", true}, {true, false, "Left", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ads << c.analytics);
        StartAtHome();
        OpenPrivacy();
        // The consents are set directly and not by the switches, so the check on leaving has to go
        // by the stored values. Both are set in each case, as the values of the case before are
        // still in the data directory.
        PrivacySettings::SetAdsConsent(c.ads);
        PrivacySettings::SetAnalyticsConsent(c.analytics);
        Click<Button>("ActionBar/ActionBar/Back/Return");
        if (c.answer != nullptr) {
            ASSERT_TRUE(RunUntil([] { return Question().IsShown(); }));
            EXPECT_EQ(Time::TimeScale(), 0) << "the question pauses the game";
            EXPECT_TRUE(Shows<PrivacyMenu>());
            Click<Button>(std::string("PopUps/Message/Body/Buttons/") + c.answer);
        }
        if (c.staysInPrivacy) {
            ASSERT_TRUE(RunUntil([] { return !Question().IsShown(); }));
            // These 64 frames are one second, long enough for a wrongly started change to the home
            // menu to show.
            Step(64);
            EXPECT_TRUE(Shows<PrivacyMenu>());
        } else {
            EXPECT_TRUE(WaitFor<HomeMenu>());
            EXPECT_FALSE(Question().IsShown());
        }
        // Whichever way the case went, the pause of the question must have ended.
        EXPECT_EQ(Time::TimeScale(), 1);
    }
}

// The analytics consent decides at each start whether analytics collects anything.
TEST_F(HomePrivacyTest, AWithdrawnAnalyticsConsentStopsCollectionFromTheNextStart) {
    StartAtHome();
    EXPECT_TRUE(PlatformServices::Instance().Analytics().Initialized());
    OpenPrivacy();
    Click<Toggle>(Panel + std::string(PrivacyMenu::AnalyticsConsent));

    StartAtHome();
    // The service is fetched again after the restart, since stopping the game uninstalls the
    // services and a reference from before would no longer be valid.
    IAnalyticsService& analytics = PlatformServices::Instance().Analytics();
    EXPECT_FALSE(analytics.Enabled());
    EXPECT_FALSE(analytics.Initialized());
    EXPECT_EQ(analytics.CustomEvent("Probe"), AnalyticsResult::AnalyticsDisabled);

    OpenPrivacy();
    // Giving the consent back is also checked after a restart, so the withdrawal is shown not to
    // be final.
    Click<Toggle>(Panel + std::string(PrivacyMenu::AnalyticsConsent));
    StartAtHome();
    EXPECT_TRUE(PlatformServices::Instance().Analytics().Enabled());
    EXPECT_EQ(PlatformServices::Instance().Analytics().CustomEvent("Probe"), AnalyticsResult::Ok);
}

}  // namespace
}  // namespace mm::game
