/*
 * Opens and closes a page by playing one of two animator states.
 */
#include "game/presentation/Page.h"

namespace mm::game {

Page::Page() {
    SetTransition(Transition::None);
}

void Page::Open(bool animate) {
    Play(OpenState, animate);
}

void Page::Close(bool animate) {
    Play(CloseState, animate);
}

void Page::Awake() {
    Selectable::Awake();
    _animator = GetComponent<Animator>();
}

void Page::Play(const char* state, bool animate) {
    if (_animator) {
        // The last argument is a normalized time: 0 plays the state through, 1 jumps to its end.
        _animator->Play(state, 0, animate ? 0.0f : 1.0f);
    }
}

}  // namespace mm::game
