#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace mm::game {

// A pop-up opened and closed by the states "In" and "Out" on layer 0 of its own animator. The
// animations, not code, drive its canvas group's interactable flag, which is its shown state.
class PopUp : public Component {
public:
    // False for a pop-up without a canvas group: it cannot report a shown state.
    bool IsShown() const;

protected:
    void Awake() override;

    // Not animated: the state's end at once.
    virtual void Open(bool animate);
    // Animated from the mirror point of the current state, so a pop-up closed while opening
    // leaves from where it was.
    virtual void Close(bool animate);

    Ref<Animator> _animator;
    Ref<CanvasGroup> _group;
};

}  // namespace mm::game
