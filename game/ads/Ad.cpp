/*
 * Runs one showing of an advert as a coroutine and reports how it ended. Show hands the advert and
 * the three handlers to ShowFlow, which starts the concrete advert through ShowCore and then polls
 * Result, the field the advert writes its outcome to. Handlers may be empty.
 */
#include "game/ads/Ad.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "game/audio/AudioController.h"

namespace mm::game {

// shared_from_this throws std::bad_weak_ptr if no shared_ptr owns the advert.
FrameTask Ad::Show(Callback finishedCallback, Callback skippedCallback, Callback failedCallback) {
    return ShowFlow(shared_from_this(), std::move(finishedCallback), std::move(skippedCallback),
                    std::move(failedCallback));
}

void Ad::AddLog(const std::string& message) {
    AddLog(message, Provider());
}

void Ad::AddLog(const std::string& message, const std::string& provider) {
    Log::Info(provider + ": " + message);
}

std::string_view Ad::ResultName(AdResult result) {
    switch (result) {
        case AdResult::Finished:
            return "Finished";
        case AdResult::Skipped:
            return "Skipped";
        case AdResult::Failed:
            return "Failed";
        case AdResult::None:
            break;
    }
    return "None";
}

// The time-out counts real time, not the polls: a full-screen advert holds the game clock, and a
// slow frame makes a poll last longer than its 0.2 s.
FrameTask Ad::ShowFlow(std::shared_ptr<Ad> ad, Callback finished, Callback skipped,
                       Callback failed) {
    co_await AudioController::Instance().MusicFadeOut().Wait();
    // Cleared before ShowCore, so that an outcome of the last showing isn't taken for this one,
    // and one written during ShowCore is kept.
    ad->Result = AdResult::None;
    ad->ShowCore();
    const double start = Time::RealtimeSinceStartupAsDouble();
    while (Time::RealtimeSinceStartupAsDouble() - start < ad->Timeout &&
           ad->Result == AdResult::None) {
        co_await WaitForSecondsRealtime{PollSeconds};
    }
    // Read once, so the handler and the log line agree even if Result changes meanwhile. A
    // time-out leaves None, which calls the failed handler but is logged as a time-out.
    const AdResult result = ad->Result;
    const Callback& handler = result == AdResult::Finished  ? finished
                              : result == AdResult::Skipped ? skipped
                                                            : failed;
    if (handler) {
        handler();
    }
    ad->AddLog(result == AdResult::None ? fmt::format("Timeout {}", ad->Timeout)
                                        : std::string(ResultName(result)));
    AudioController::Instance().MusicFadeIn();
}

}  // namespace mm::game
