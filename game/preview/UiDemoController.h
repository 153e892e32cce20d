#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace mm {
class Animator;
class Button;
}  // namespace mm

namespace mm::game {

// The UiDemo scene's behaviour: the counting button counts its clicks on its caption (and in the
// log) and brings the dialog in, whose close button sends it out again.
class UiDemoController final : public Component {
public:
    Ref<Button> Counter;
    Ref<Animator> Dialog;
    Ref<Button> Close;

    int Clicks() const { return _clicks; }

protected:
    void Start() override;

private:
    void onCounterClick();

    int _clicks = 0;
};

}  // namespace mm::game
