/*
 * Drives the ad SDK from PollInput; the update comes before the clock hold, so an advert opened or
 * closed by it counts at once.
 */
#include "engine/platform/AdSdkSystem.h"

#include "engine/loop/Time.h"
#include "engine/platform/PlatformServices.h"

namespace mm {

void AdSdkSystem::PollInput() {
    if (!PlatformServices::IsInstalled()) {
        return;
    }
    AdSdk& ads = PlatformServices::Instance().Ads();
    ads.Update(Time::RealtimeSinceStartupAsDouble());
    Time::HoldGameClock(ads.FullScreen() != nullptr);
}

void AdSdkSystem::Shutdown() {
    Time::HoldGameClock(false);
}

}  // namespace mm
