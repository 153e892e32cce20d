#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/FrameTask.h"

namespace mm::game {

// Shows the text control on its object in the player's language: the text the scene gives it is
// the key, replaced by its translation when the component starts, or as soon as the language
// file is ready when it is still loading then (the home scene loads it while its menus start).
// Without a file the key itself stays.
class LocalizedText final : public Component {
protected:
    void Start() override;

private:
    void translate();
    static FrameTask WhenReady(Ref<LocalizedText> self);
};

}  // namespace mm::game
