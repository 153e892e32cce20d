/*
 * Turns the mediation text into a table of networks per placement, then into a table of advert
 * objects, and draws a ready one by weight. Both tables sit in engine-local state and are filled
 * on first use; building the providers pulls in the placements through a default argument.
 * Readiness checks and the draw work on the provider table, and the banner loop asks for a new
 * draw each round.
 */
#include "game/ads/Mediation.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "game/ads/AdMediation.h"
#include "game/ads/AdMediationDto.h"
#include "game/ads/IBannerAd.h"
#include "game/ads/Placement.h"

namespace mm::game {

namespace {

// An empty optional means not built yet. A built table may itself be empty, and is then not built
// again.
struct MediationState {
    std::optional<Mediation::PlacementLookup> Placements;
    std::optional<Mediation::ProviderTable> PlacementProviders;
};

MediationState& State() {
    return Engine::Current().Local<MediationState>();
}

}  // namespace

const Mediation::PlacementLookup& Mediation::Placements() {
    std::optional<PlacementLookup>& placements = State().Placements;
    if (!placements) {
        placements = CreatePlacements();
    }
    return *placements;
}

Mediation::PlacementLookup Mediation::CreatePlacements(std::string_view text) {
    Log::Info("AdMediation: " + std::string(text));
    // Malformed text makes parse throw, which leaves the stored table unset.
    const AdMediationDto mediation = nlohmann::json::parse(text).get<AdMediationDto>();
    std::vector<std::pair<std::string, Weighted<std::string>>> pairs;
    for (const AdNetworkDto& network : mediation.networks) {
        for (const WeightedObjectDto& placement : network.placements) {
            pairs.push_back({placement.n, {network.network, placement.w}});
        }
    }
    // Orders by placement name, then by falling weight: weights 1, 3, 1 within a placement become
    // 3, 1, 1, with the two equal ones as they stood in the text.
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second.Weight > b.second.Weight;
    });
    PlacementLookup lookup;
    // Appending in sorted order keeps each group sorted by weight.
    for (auto& [placement, network] : pairs) {
        lookup[placement].push_back(std::move(network));
    }
    return lookup;
}

const Mediation::ProviderTable& Mediation::PlacementProviders() {
    std::optional<ProviderTable>& providers = State().PlacementProviders;
    if (!providers) {
        providers = CreatePlacementProviders();
    }
    return *providers;
}

// Fills the optional, so PlacementProviders will not build its own table afterwards. Pointers
// obtained from GetProviders earlier point into the old table and must not be used after this
// call.
void Mediation::UsePlacementProviders(ProviderTable providers) {
    State().PlacementProviders = std::move(providers);
}

Mediation::ProviderTable Mediation::CreatePlacementProviders() {
    ProviderTable table;
    for (const char* placement : PlacementNames) {
        // A placement that no network serves still gets an entry with an empty list, so
        // GetProviders returns null only for unknown names.
        table.emplace(placement, CreateProviders(placement));
    }
    return table;
}

Mediation::Providers Mediation::CreateProviders(const std::string& placement,
                                                const PlacementLookup& placements) {
    Providers providers;
    const auto networks = placements.find(placement);
    if (networks == placements.end()) {
        return providers;
    }
    for (const Weighted<std::string>& network : networks->second) {
        if (network.Weight > 0) {
            providers.push_back(
                {Placement::CreatePlacement(AdMediation::Instance(), network.Data, placement),
                 network.Weight});
        }
    }
    return providers;
}

bool Mediation::IsReady(const Weighted<std::shared_ptr<IAd>>& ad) {
    // Data is null where no advert object could be made, as in a development build. Such an entry
    // keeps its place and weight but does not count as ready.
    return ad.Data && ad.Data->IsReady();
}

const Mediation::Providers* Mediation::GetProviders(std::string_view placement) {
    const auto found = PlacementProviders().find(placement);
    return found != PlacementProviders().end() ? &found->second : nullptr;
}

bool Mediation::IsReady(std::string_view placement) {
    const Providers* providers = GetProviders(placement);
    return providers != nullptr && std::any_of(providers->begin(), providers->end(),
                                               [](const auto& ad) { return IsReady(ad); });
}

std::shared_ptr<IAd> Mediation::GetPlacement(std::string_view placement) {
    const Providers* providers = GetProviders(placement);
    if (providers == nullptr) {
        return nullptr;
    }
    // Unready adverts are dropped before the draw, so their weight has no influence: with weights
    // 3 and 1 and only the second ready, the second is the sole candidate.
    Providers ready;
    for (const auto& ad : *providers) {
        if (IsReady(ad)) {
            ready.push_back(ad);
        }
    }
    return Weighted<std::shared_ptr<IAd>>::GetRandom(ready);
}

void Mediation::ShowBanner() {
    AdMediation::Instance().StartFrameTask(BannerRefreshRoutine(BannerRefreshSeconds));
}

FrameTask Mediation::BannerRefreshRoutine(float refreshRate) {
    // Lives across the awaits, so that the next round can destroy the banner shown in this one.
    std::shared_ptr<IBannerAd> banner;
    for (;;) {
        if (banner) {
            banner->Destroy();
        }
        // IAd is a virtual base of IBannerAd, so a static cast down is not possible. Null, whether
        // from no ready advert or from one of another type, leads to the polling below.
        banner = std::dynamic_pointer_cast<IBannerAd>(GetPlacement("Banner"));
        if (banner) {
            FrameTask show = banner->Show({}, {}, {});
            co_await show;
            co_await WaitForSecondsRealtime{refreshRate};
            continue;
        }
        // A refreshRate of 30 gives 60 checks, and 60 waits of 0.5 s make up the 30 s. The factor
        // 2 belongs to BannerPollSeconds, so the two must change together.
        for (int counter = static_cast<int>(refreshRate * 2);
             counter-- > 0 && !IsReady("Banner");) {
            co_await WaitForSecondsRealtime{BannerPollSeconds};
        }
    }
}

void Mediation::Mute(bool) {}

}  // namespace mm::game
