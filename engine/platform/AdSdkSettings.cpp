/*
 * Reads the SDK's settings from remote values whose keys are Prefix plus a short name, such as
 * "AdSdk.LoadSeconds". FromRemoteConfig starts from a default-built struct and passes each field's
 * own value as the fallback, so the defaults stand in the header alone. The helpers clamp the
 * times and check the reward order before a value gets in.
 */
#include "engine/platform/AdSdkSettings.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/IRemoteConfig.h"

namespace mm {

namespace {

std::string Key(std::string_view name) {
    return std::string(AdSdkSettings::Prefix) + std::string(name);
}

// A remote -3 gives 0; so does NaN, since std::max returns its first argument when the comparison
// is false.
float Seconds(const IRemoteConfig& config, std::string_view name, float defaultValue) {
    return std::max(0.0f, config.GetFloat(Key(name), defaultValue));
}

AdSdkSettings::RewardOrder ReadOrder(const IRemoteConfig& config,
                                     AdSdkSettings::RewardOrder order) {
    // Names match by exact case, so "onplayed" takes the warning path and keeps the order passed
    // in; an empty name keeps it silently.
    const std::string name = config.GetString(Key("RewardOrder"), "");
    if (name.empty()) {
        return order;
    }
    if (name == "OnPlayed") {
        return AdSdkSettings::RewardOrder::OnPlayed;
    }
    if (name == "RewardThenClosed") {
        return AdSdkSettings::RewardOrder::RewardThenClosed;
    }
    if (name == "ClosedThenReward") {
        return AdSdkSettings::RewardOrder::ClosedThenReward;
    }
    Log::Warning("AdSdk: \"" + Key("RewardOrder") + "\" is not OnPlayed, RewardThenClosed or " +
                 "ClosedThenReward: \"" + name + "\"");
    return order;
}

}  // namespace

AdSdkSettings AdSdkSettings::FromRemoteConfig(const IRemoteConfig& config) {
    AdSdkSettings settings;
    settings.InitializeSeconds = Seconds(config, "InitializeSeconds", settings.InitializeSeconds);
    settings.LoadSeconds = Seconds(config, "LoadSeconds", settings.LoadSeconds);
    settings.PlaySeconds = Seconds(config, "PlaySeconds", settings.PlaySeconds);
    settings.Order = ReadOrder(config, settings.Order);
    settings.RewardGapSeconds = Seconds(config, "RewardGapSeconds", settings.RewardGapSeconds);
    settings.InitializeFails = config.GetBool(Key("InitializeFails"), settings.InitializeFails);
    settings.LoadFails = config.GetBool(Key("LoadFails"), settings.LoadFails);
    settings.OpenFails = config.GetBool(Key("OpenFails"), settings.OpenFails);
    settings.NeverAnswers = config.GetBool(Key("NeverAnswers"), settings.NeverAnswers);
    return settings;
}

}  // namespace mm
