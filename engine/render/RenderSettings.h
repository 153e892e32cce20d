#pragma once

#include "engine/render/SceneEnvironment.h"
#include "engine/scene/Component.h"

namespace mm {

// A scene's ambient light and fog. Put one in a scene; with none the renderer uses the
// defaults of SceneEnvironment (grey ambient, no fog). With several, the first found counts.
class RenderSettings : public Component {
public:
    const SceneEnvironment& Environment() const { return _environment; }

    const Color& AmbientLight() const { return _environment.Ambient; }
    void SetAmbientLight(const Color& colour) { _environment.Ambient = colour; }
    bool Fog() const { return _environment.Fog; }
    void SetFog(bool fog) { _environment.Fog = fog; }
    FogMode GetFogMode() const { return _environment.Mode; }
    void SetFogMode(FogMode mode) { _environment.Mode = mode; }
    const Color& FogColor() const { return _environment.FogColor; }
    void SetFogColor(const Color& colour) { _environment.FogColor = colour; }
    float FogDensity() const { return _environment.FogDensity; }
    // Negative densities are taken as 0.
    void SetFogDensity(float density);
    float FogStartDistance() const { return _environment.FogStart; }
    void SetFogStartDistance(float distance) { _environment.FogStart = distance; }
    float FogEndDistance() const { return _environment.FogEnd; }
    void SetFogEndDistance(float distance) { _environment.FogEnd = distance; }

private:
    SceneEnvironment _environment;
};

}  // namespace mm
