#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace mm::game {

// Gives the renderers among its object's active descendants one colour, each on a copy of its
// shared material so that the shared one stays as it is.
class ChangeColor final : public Component {
public:
    static constexpr const char* COLOR = "_Color";

    mm::Color Color = mm::Color::white();

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<Ref<Renderer>> _renderers;
};

}  // namespace mm::game
