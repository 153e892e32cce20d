#pragma once

namespace mm {

class ComponentRegistry;

// "Camera", "Light", "RenderSettings", "ParticleSystem" and "ParticleSystemRenderer" with
// their settings, named as the setters are ("fieldOfView", "clearFlags": "SolidColor" | "Depth"
// | "Nothing", "renderingPath": "Forward" | "Deferred", "allowHDR", "fogMode": "Linear" |
// "Exponential",
// "simulationSpace": "Local" | "World",
// "bursts": [{"time": 0, "count": 10}], "rect": [x, y, width, height], ...).
void RegisterSceneRenderingComponents(ComponentRegistry& registry);

}  // namespace mm
