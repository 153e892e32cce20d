/*
 * Runs the main-thread queue's waiting actions on each input poll, once services are installed.
 */
#include "engine/platform/MainThreadPump.h"

#include "engine/platform/PlatformServices.h"

namespace mm {

void MainThreadPump::PollInput() {
    if (PlatformServices::IsInstalled()) {
        PlatformServices::Instance().MainThread().RunPending();
    }
}

}  // namespace mm
