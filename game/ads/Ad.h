#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/ads/IAd.h"

namespace mm::game {

// The base of the advert objects, with the show flow: the music fades out, the concrete advert
// shows itself, its result (or a time-out in real time) picks the caller's handler, the result
// is logged and the music fades back in.
//
// Made through std::make_shared: a showing keeps its advert alive.
class Ad : public virtual IAd, public std::enable_shared_from_this<Ad> {
public:
    enum class AdResult { None = 0, Finished = 1, Skipped = 2, Failed = 3 };

    static constexpr float DefaultTimeout = 35;
    // How often the show flow looks at the result, in real seconds.
    static constexpr float PollSeconds = 0.2f;

    explicit Ad(float timeout = DefaultTimeout) : Timeout(timeout) {}

    // How long the show flow waits for a result, in real seconds.
    float Timeout;
    // The outcome of the current showing, written by the concrete advert.
    AdResult Result = AdResult::None;

    FrameTask Show(Callback finishedCallback, Callback skippedCallback,
                   Callback failedCallback) override;

    // Logs through AddLog(message, Provider()); concrete adverts add their placement.
    virtual void AddLog(const std::string& message);
    virtual std::string Provider() const = 0;

    // Writes provider + ": " + message to the engine log.
    static void AddLog(const std::string& message, const std::string& provider);
    // "Finished", "Skipped", "Failed" ("None" for none).
    static std::string_view ResultName(AdResult result);

protected:
    // Asks the ad SDK to show the advert.
    virtual void ShowCore() = 0;

private:
    static FrameTask ShowFlow(std::shared_ptr<Ad> ad, Callback finished, Callback skipped,
                              Callback failed);
};

}  // namespace mm::game
