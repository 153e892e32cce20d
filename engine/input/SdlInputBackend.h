#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/IInputBackend.h"

union SDL_Event;

namespace mm {

// Turns SDL events into touches and keys: a left-button mouse drag is finger 0, real touches
// take the lowest free finger ids, the phone's back key is escape. The application passes every
// event it polls to Handle; the frame's PollInput hands them out.
class SdlInputBackend final : public IInputBackend {
public:
    // Sets the hints that must be in place before SDL starts (the phone's back key).
    static void SetHints();

    // Events other than input are ignored. Losing focus cancels the fingers that are down and
    // releases the held keys, since their ends will never arrive.
    void Handle(const SDL_Event& event);

    void Poll(double realTime, std::vector<InputEvent>& events) override;

private:
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void LetGoOfEverything();
    int FingerFor(std::int64_t sdlFinger);
    void Pointer(InputEvent::Kind kind, int finger, Vector2 position);

    std::vector<InputEvent> _pending;
    std::map<std::int64_t, int> _fingers;
    std::map<int, Vector2> _down;
    std::vector<Key> _heldKeys;
    bool _mouseDown = false;
};

}  // namespace mm
