#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"

namespace mm::game {

// A screen that opens and closes by the states "Open" and "Close" on layer 0 of the animator on
// its own object. Those animations must leave the page interactable when "Open" ends and make
// it non-interactable in "Close": the menu framework knows a page has opened or closed by it.
// Pages show no state transition of their own unless the scene gives them one.
class Page : public Selectable {
public:
    static constexpr const char* OpenState = "Open";
    static constexpr const char* CloseState = "Close";

    Page();

    // A setting of the scene; nothing in the game reads it.
    const std::string& Title() const { return _title; }
    void SetTitle(std::string title) { _title = std::move(title); }

    // Animated from the state's start, or shown at its end at once.
    virtual void Open(bool animate);
    virtual void Close(bool animate);

protected:
    // Deriving classes that override this call it first.
    void Awake() override;

    Ref<Animator> _animator;

private:
    void Play(const char* state, bool animate);

    std::string _title;
};

}  // namespace mm::game
