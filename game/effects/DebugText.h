#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace mm {
class Text;
}  // namespace mm

namespace mm::game {

// A line of text on screen for whatever a developer wants to watch: the text control on its
// own object, reached through the last one created.
class DebugText final : public Component {
public:
    // Null when there is none (or it is gone).
    static DebugText* Instance() { return s_instance.Get(); }

    // Empty when the object has no text control.
    std::string GetText() const;
    void SetText(std::string text);

protected:
    void Awake() override;

private:
    static inline Ref<DebugText> s_instance;

    Ref<mm::Text> _text;
};

}  // namespace mm::game
