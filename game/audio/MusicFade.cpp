/*
 * Waits for a fade by checking its shared flag once per frame.
 */
#include "game/audio/MusicFade.h"

namespace mm::game {

FrameTask MusicFade::WaitFor(std::shared_ptr<const bool> ended) {
    while (!*ended) {
        co_await WaitForNextFrame{};
    }
}

}  // namespace mm::game
