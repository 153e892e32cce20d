#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/FrameTask.h"
#include "game/labyrinth/Weighted.h"

namespace mm::game {

class IAd;

// Placements ("Banner", "Interstitial", "Video", "Rewarded") mapped to the networks that serve
// them, with weights, from the built-in mediation text; one advert object per placement and
// network; the weighted choice of a ready one; the banner loop. Both tables are made on first use
// and kept as long as the running engine. Main thread only.
class Mediation {
public:
    static constexpr std::string_view MediationText =
        R"({"networks":[{"network":"RelayAds","placements":[{"n":"Banner","w":1},)"
        R"({"n":"Interstitial","w":1},{"n":"Video","w":1},{"n":"Rewarded","w":1}]}]})";
    static constexpr const char* PlacementNames[] = {"Banner", "Interstitial", "Video", "Rewarded"};
    static constexpr float BannerRefreshSeconds = 30;
    // While no banner is ready the loop looks again this often, in real seconds.
    static constexpr float BannerPollSeconds = 0.5f;

    using PlacementLookup = std::map<std::string, std::vector<Weighted<std::string>>, std::less<>>;
    using Providers = std::vector<Weighted<std::shared_ptr<IAd>>>;
    using ProviderTable = std::map<std::string, Providers, std::less<>>;

    Mediation() = delete;

    static const PlacementLookup& Placements();
    // Logs "AdMediation: " and the text, then groups its (placement, network) pairs by
    // placement, each group by weight, highest first (ties keep the text's order).
    static PlacementLookup CreatePlacements(std::string_view text = MediationText);

    static const ProviderTable& PlacementProviders();
    static ProviderTable CreatePlacementProviders();
    // Replaces the provider table, e.g. by one made from another mediation text.
    static void UsePlacementProviders(ProviderTable providers);
    // The placement's networks of weight above 0, each with its advert object made on the
    // AdMediation host (none when the network cannot make one) and its weight.
    static Providers CreateProviders(const std::string& placement,
                                     const PlacementLookup& placements = Placements());

    static bool IsReady(const Weighted<std::shared_ptr<IAd>>& ad);
    // Null for a name that is not a placement.
    static const Providers* GetProviders(std::string_view placement);
    static bool IsReady(std::string_view placement);
    // A ready advert of the placement, drawn by weight; none when no advert is ready or the
    // name is not a placement.
    static std::shared_ptr<IAd> GetPlacement(std::string_view placement);

    // Starts the banner loop on the AdMediation host.
    static void ShowBanner();
    // Endless: shows a banner and replaces it after `refreshRate` real seconds; without a ready
    // banner it looks twice a second, for at most `refreshRate` seconds, before trying again.
    static FrameTask BannerRefreshRoutine(float refreshRate);

    // Takes the sound state and does nothing with it: the house adverts make no sound.
    static void Mute(bool enabled);
};

}  // namespace mm::game
