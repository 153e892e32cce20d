#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace mm::game {

// Pulses the emission of its object's mesh renderer from white to black and back, one cycle
// every 2 seconds of game time. It works on the renderer's own copy of its material.
class EmissiveOscillator final : public Component {
public:
    static constexpr const char* EmissionProperty = "_Emission";

protected:
    void Start() override;
    void Update() override;

private:
    Ref<MeshRenderer> _emissiveRenderer;
};

}  // namespace mm::game
