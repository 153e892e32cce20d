/*
 * Sets up a small engine world for render tests: an input system on a display of fixed size and a
 * render system on whichever backend the test hands over. A test adds cameras and meshes, steps
 * the runner to produce a frame, then reads the result through the render system. The helpers
 * return references to the components they add, and the world keeps no list of the objects it
 * made.
 */
#pragma once

#include <memory>

#include "engine/input/InputSystem.h"
#include "engine/input/NullDisplay.h"
#include "engine/loop/HeadlessRunner.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"

namespace mm::test {

// A headless engine with a screen of the given size and a render system on `backend`.
class RenderWorld {
public:
    RenderWorld(std::unique_ptr<IRenderBackend> backend, int width = 540, int height = 960,
                double frameSeconds = HeadlessRunner::DefaultFrameSeconds)
        : _display(width, height), _runner(frameSeconds) {
        _runner.GetEngine().AddSystem(std::make_unique<InputSystem>(nullptr, _display));
        // The engine takes ownership of the system, so a plain pointer to what AddSystem returns
        // is enough here.
        _render =
            &_runner.GetEngine().AddSystem(std::make_unique<RenderSystem>(std::move(backend)));
        _runner.Step();  // the screen's size is read at the start of a frame
    }

    HeadlessRunner& Runner() { return _runner; }
    RenderSystem& Render() { return *_render; }

    // A camera at `position` looking along +z.
    Camera& AddCamera(const Vector3& position = {0, 0, -5}, const char* name = "Camera") {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<Camera>();
    }

    // The renderer shares the material with the caller, so a test can change its shader or colour
    // between frames.
    MeshRenderer& AddMesh(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material,
                          const Vector3& position, Transform* parent = nullptr) {
        SceneObject& object = SceneObject::Create("Mesh", parent);
        object.GetTransform().SetPosition(position);
        object.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }

    // Builds a new mesh on each call. Keep one result when several renderers should share a mesh.
    static std::shared_ptr<const Mesh> Cube() {
        return std::make_shared<const Mesh>(MeshPrimitives::Box());
    }
    static std::shared_ptr<Material> Colored(const Color& colour, const char* shader = "Standard") {
        auto material = std::make_shared<Material>(shader);
        material->SetColor(colour);
        return material;
    }

private:
    // Declared before the runner, so it is destroyed after the engine and the input system built
    // on it.
    NullDisplay _display;
    HeadlessRunner _runner;
    RenderSystem* _render = nullptr;
};

}  // namespace mm::test
