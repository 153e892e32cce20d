#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/FrameTask.h"

namespace mm::game {

// A fixed caption of a template or scene in the player's language: the text control on the same
// object holds the English key, and shows its translation once the language file is ready (the
// home scene loads it). Until then, or without a file, the key itself shows.
class LocalizedText final : public Component {
protected:
    void Start() override;

private:
    static FrameTask Translate(Ref<LocalizedText> self);
};

}  // namespace mm::game
