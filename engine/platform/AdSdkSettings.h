#pragma once

#include <string_view>

namespace mm {

class IRemoteConfig;

// How the house-advert SDK behaves, from the remote settings "AdSdk.*" (docs/platform.md). The
// fault switches make every path of an advert's showing reachable in a window and in tests.
struct AdSdkSettings {
    // When a rewarded advert's "Reward" is sent.
    enum class RewardOrder {
        OnPlayed,          // as soon as it has played PlaySeconds, while still on the screen
        RewardThenClosed,  // when the player closes it, RewardGapSeconds before "Closed"
        ClosedThenReward,  // when the player closes it, RewardGapSeconds after "Closed"
    };

    static constexpr std::string_view Prefix = "AdSdk.";

    float InitializeSeconds = 0.5f;
    float LoadSeconds = 2;
    // How long a full-screen advert plays; a rewarded one earns its reward only after this.
    float PlaySeconds = 5;
    RewardOrder Order = RewardOrder::OnPlayed;
    float RewardGapSeconds = 0;

    bool InitializeFails = false;
    bool LoadFails = false;
    bool OpenFails = false;
    // A shown advert does nothing and sends nothing.
    bool NeverAnswers = false;

    // The defaults above with the remote overrides; a negative number of seconds counts as 0,
    // an unknown order is logged and the default holds.
    static AdSdkSettings FromRemoteConfig(const IRemoteConfig& config);
};

}  // namespace mm
