#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace mm::game {

// Flip-book animation of its object's picture on real time since the start: frame i shows
// while (seconds × FPS) modulo the number of frames is i.
class FrameCycler final : public Component {
public:
    float FPS = 24;
    std::vector<std::shared_ptr<const Sprite>> Frames;

    // The frame to show at `realtimeSinceStartup`.
    int FrameAt(float realtimeSinceStartup) const;

protected:
    void Awake() override;
    void Update() override;

private:
    Ref<Image> _image;
};

}  // namespace mm::game
