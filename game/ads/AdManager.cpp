/*
 * Puts checks and waiting in front of Mediation, which holds the placements and their adverts.
 * Whether adverts are enabled and whether the banner has started are kept in state local to the
 * current engine. Show tests readiness once, while WaitOnPlacement polls for it.
 */
#include "game/ads/AdManager.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "engine/loop/Application.h"
#include "engine/loop/Engine.h"
#include "game/ads/Mediation.h"

namespace mm::game {

namespace {

struct ManagerState {
    std::optional<bool> Enabled;
    bool Initialized = false;
};

ManagerState& State() {
    return Engine::Current().Local<ManagerState>();
}

}  // namespace

bool AdManager::Enabled() {
    // Empty until the first call, which stores the answer for later ones.
    std::optional<bool>& enabled = State().Enabled;
    if (!enabled) {
        enabled = !Application::IsDevelopmentBuild();
    }
    return *enabled;
}

void AdManager::Initialize() {
    if (State().Initialized || !Enabled()) {
        return;
    }
    Mediation::ShowBanner();
    // Set after ShowBanner returns, so a call that throws can be tried again.
    State().Initialized = true;
}

void AdManager::Mute(bool enabled) {
    Mediation::Mute(enabled);
}

bool AdManager::IsReady(std::string_view placement) {
    return Mediation::IsReady(placement);
}

FrameTask AdManager::Show(std::string_view placement, IAd::Callback finished, IAd::Callback skipped,
                          IAd::Callback failed) {
    if (!isValid(placement) || !Mediation::IsReady(placement)) {
        return {};
    }
    return Mediation::GetPlacement(placement)->Show(std::move(finished), std::move(skipped),
                                                    std::move(failed));
}

FrameTask AdManager::WaitOnPlacement(std::string_view placement, float seconds) {
    // Copies the name into the coroutine, since the caller's text may be gone by the time it
    // resumes.
    return WaitAndShow(std::string(placement), seconds);
}

FrameTask AdManager::WaitAndShow(std::string placement, float seconds) {
    if (!Enabled() || !isValid(placement)) {
        co_return;
    }
    // Two looks per second, matching PollSeconds: 5 seconds give 10 polls. The cast drops
    // fractions, so anything under 0.5 gives no wait at all.
    for (int counter = static_cast<int>(seconds * 2);
         counter-- > 0 && !Mediation::IsReady(placement);) {
        co_await WaitForSecondsRealtime{PollSeconds};
    }
    // Reached when the placement is ready or the polls have run out; either way the advert is
    // shown if there is one, otherwise the task lasts one more frame.
    if (const std::shared_ptr<IAd> ad = Mediation::GetPlacement(placement)) {
        FrameTask show = ad->Show({}, {}, {});
        co_await show;
    } else {
        co_await WaitForNextFrame{};
    }
}

bool AdManager::isValid(std::string_view placement) {
    return std::find(std::begin(Mediation::PlacementNames), std::end(Mediation::PlacementNames),
                     placement) != std::end(Mediation::PlacementNames);
}

}  // namespace mm::game
