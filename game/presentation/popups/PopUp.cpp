/*
 * Opening and closing only choose a state and its starting time; without an animator both do
 * nothing.
 */
#include "game/presentation/popups/PopUp.h"

#include <algorithm>

namespace mm::game {

bool PopUp::IsShown() const {
    return _group && _group->Interactable();
}

void PopUp::Awake() {
    _animator = GetComponent<Animator>();
    _group = GetComponent<CanvasGroup>();
}

void PopUp::Open(bool animate) {
    if (_animator) {
        _animator->Play("In", 0, animate ? 0.0f : 1.0f);
    }
}

void PopUp::Close(bool animate) {
    if (!_animator) {
        return;
    }
    const float t = _animator->GetCurrentAnimatorStateInfo(0).NormalizedTime;
    // Closing at 0.3 of "In" starts "Out" at 0.7; times past 1 are clamped to start it at 0.
    _animator->Play("Out", 0, animate ? std::max(1.0f - t, 0.0f) : 1.0f);
}

}  // namespace mm::game
