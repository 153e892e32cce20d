#pragma once

#include <cstdint>
#include <vector>

namespace mm {

class Camera;
class Component;
class Light;
class RenderSettings;
class Renderer;

// The live cameras, renderers, lights and render settings of the active and the kept scenes, in
// tree order. Refresh walks both scenes again only when the hierarchy has
// changed since its last walk (SceneObject::HierarchyVersion): a component that stops being
// live changes it, so between changes the lists hold live components only. Refresh before
// each use.
class SceneContents {
public:
    void Refresh();

    const std::vector<Camera*>& Cameras() const { return _cameras; }
    const std::vector<Renderer*>& Renderers() const { return _renderers; }
    const std::vector<const Light*>& Lights() const { return _lights; }
    const std::vector<const RenderSettings*>& Settings() const { return _settings; }

private:
    void Gather();
    // Lists a live component under its kind, if it has one of them.
    void Add(Component& component);

    bool _gathered = false;
    std::uint64_t _version = 0;
    std::vector<Camera*> _cameras;
    std::vector<Renderer*> _renderers;
    std::vector<const Light*> _lights;
    std::vector<const RenderSettings*> _settings;
};

}  // namespace mm
