/*
 * Builds a scene wholly in code: the registered builder makes the camera, sun and fog, then the
 * primitives, the crates and the sparks, and last runs the caller's extras, which can therefore
 * find the rest in place. AddMesh is the common path for the solid objects. Meshes and materials
 * travel as shared pointers, so that many objects can use one copy.
 */
#include "app/DemoScene.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace mm::app {

namespace {

// Serves as both background and fog colour, so that distant objects fade into the sky; with two
// different colours they would stand out against it.
constexpr Color Sky{0.55f, 0.7f, 0.85f};
constexpr int CrateRows = 20;
// Must be even, as AddCrates splits it into two halves: with 9, columns 4 and 8 would land on the
// same spot.
constexpr int CratesPerRow = 10;

// Turns its object about its own y axis.
class Spinner final : public Component {
public:
    void SetDegreesPerSecond(float degrees) { _degreesPerSecond = degrees; }

protected:
    void Update() override {
        // Scaling by the frame's time keeps the speed independent of the frame rate: 90 degrees
        // per second is 1.5 degrees in a frame of 1/60 s.
        GetTransform().Rotate(Vector3::up(), _degreesPerSecond * Time::DeltaTime());
    }

private:
    float _degreesPerSecond = 45.0f;
};

std::shared_ptr<Material> MakeMaterial(const Color& colour, const char* shader = "Standard") {
    auto material = std::make_shared<Material>(shader);
    material->SetColor(colour);
    return material;
}

SceneObject& AddMesh(const std::string& name, const std::shared_ptr<const Mesh>& mesh,
                     std::shared_ptr<Material> material, const Vector3& position,
                     const Vector3& scale = Vector3::one()) {
    SceneObject& object = SceneObject::Create(name);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetLocalScale(scale);
    object.AddComponent<MeshFilter>().SetSharedMesh(mesh);
    object.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
    return object;
}

// Moves the mesh into shared, read-only ownership, so it can go to several filters without being
// copied.
std::shared_ptr<const Mesh> Shared(Mesh mesh) {
    return std::make_shared<const Mesh>(std::move(mesh));
}

void AddViewAndLight() {
    SceneObject& camera = SceneObject::Create("Main Camera");
    camera.GetTransform().SetPositionAndRotation({0, 4.5f, -13}, Quaternion::Euler(15, 0, 0));
    auto& view = camera.AddComponent<Camera>();
    view.SetFarClipPlane(80.0f);
    view.SetBackgroundColor(Sky);

    SceneObject& sun = SceneObject::Create("Sun");
    sun.GetTransform().SetRotation(Quaternion::Euler(50, -35, 0));
    auto& light = sun.AddComponent<Light>();
    light.SetColor({1.0f, 0.96f, 0.88f});
    light.SetIntensity(1.1f);

    auto& settings = SceneObject::Create("Render Settings").AddComponent<RenderSettings>();
    settings.SetAmbientLight({0.35f, 0.38f, 0.45f});
    settings.SetFog(true);
    settings.SetFogMode(FogMode::Exponential);
    // By the usual exp(-density * distance), about 0.06 of an object's own colour is left at the
    // far plane of 80, which softens the cut there.
    settings.SetFogDensity(0.035f);
    settings.SetFogColor(Sky);
}

void AddPrimitives() {
    AddMesh("Floor", Shared(MeshPrimitives::Plane()), MakeMaterial({0.35f, 0.55f, 0.3f}),
            {0, 0, 20}, {3, 1, 6});
    struct Shape {
        const char* Name;
        Mesh (*Make)();
        Color Colour;
    };
    const Shape shapes[] = {
        {"Box", &MeshPrimitives::Box, {0.85f, 0.2f, 0.2f}},
        {"Sphere", &MeshPrimitives::Sphere, {0.95f, 0.8f, 0.2f}},
        {"Cylinder", &MeshPrimitives::Cylinder, {0.2f, 0.4f, 0.9f}},
        {"Capsule", &MeshPrimitives::Capsule, {0.95f, 0.55f, 0.15f}},
        {"Cone", &MeshPrimitives::Cone, {0.6f, 0.3f, 0.8f}},
        {"Torus", &MeshPrimitives::Torus, {0.1f, 0.7f, 0.65f}},
    };
    // Six shapes 1.5 apart run from -3.75 to 3.75, centred on x = 0; another shape needs a new
    // start value to stay centred.
    float x = -3.75f;
    for (const Shape& shape : shapes) {
        AddMesh(shape.Name, Shared(shape.Make()), MakeMaterial(shape.Colour), {x, 1.0f, 0.0f});
        x += 1.5f;
    }
    auto glow = MakeMaterial({1.0f, 0.9f, 0.5f});
    glow->SetColor("_EmissionColor", {0.6f, 0.4f, 0.0f});
    SceneObject& spinner = AddMesh("Spinning Torus", Shared(MeshPrimitives::Torus()), glow,
                                   {0.0f, 3.2f, 1.5f}, {2, 2, 2});
    // Tilts the torus once; Spinner then turns it about its own, tilted axis.
    spinner.GetTransform().SetRotation(Quaternion::Euler(70, 0, 0));
    spinner.AddComponent<Spinner>().SetDegreesPerSecond(90.0f);
    // The fourth colour component, an alpha of 0.4, is what makes this ball see-through.
    AddMesh("Glass Ball", Shared(MeshPrimitives::Sphere()), MakeMaterial({0.7f, 0.9f, 1.0f, 0.4f}),
            {1.6f, 0.9f, -4.0f}, {1.2f, 1.2f, 1.2f});
}

// Many copies of one mesh with two materials: a few instanced draw calls.
void AddCrates() {
    // Made once, outside the loops, because all 200 crates must share the mesh and the two
    // materials to be drawn in batches.
    const auto crate = Shared(MeshPrimitives::Box());
    const std::shared_ptr<Material> materials[] = {MakeMaterial({0.55f, 0.38f, 0.2f}),
                                                   MakeMaterial({0.5f, 0.5f, 0.52f})};
    for (int row = 0; row < CrateRows; ++row) {
        for (int column = 0; column < CratesPerRow; ++column) {
            // The first five columns go left and the others right, leaving an aisle between:
            // column 7 gives side 1 and 7 % 5 = 2, so x = 6.
            const float side = column < CratesPerRow / 2 ? -1.0f : 1.0f;
            const Vector3 at{side * (4.0f + static_cast<float>(column % (CratesPerRow / 2))), 0.3f,
                             4.0f + static_cast<float>(row) * 2.0f};
            // The sum's parity alternates the materials along both rows and columns, like a
            // chessboard.
            AddMesh("Crate", crate, materials[(row + column) % 2], at, {0.6f, 0.6f, 0.6f});
        }
    }
}

void AddSparks() {
    SceneObject& fountain = SceneObject::Create("Sparks");
    // Turning -90 degrees about x points the object's z axis upwards.
    fountain.GetTransform().SetPositionAndRotation({-1.6f, 0.2f, -4.0f},
                                                   Quaternion::Euler(-90, 0, 0));
    auto& sparks = fountain.AddComponent<ParticleSystem>();
    sparks.SetEmissionRate(60.0f);
    sparks.SetStartLifetime(1.6f);
    sparks.SetStartSpeed(4.5f);
    sparks.SetStartSize(0.25f);
    sparks.SetGravityModifier(0.6f);
    sparks.SetShapeAngle(18.0f);
    sparks.SetSimulationSpace(ParticleSimulationSpace::World);
    // Alpha falls from 1 to 0, so sparks fade out instead of vanishing abruptly.
    sparks.SetColorOverLifetime(
        {{1.0f, 1.0f, 0.6f, 1.0f}, {1.0f, 0.5f, 0.1f, 0.9f}, {0.8f, 0.1f, 0.05f, 0.0f}});
}

}  // namespace

void RegisterDemoScene(SceneManager& scenes, std::function<void(Scene&)> addExtras) {
    scenes.RegisterScene("Demo", [addExtras = std::move(addExtras)](Scene& scene) {
        AddViewAndLight();
        AddPrimitives();
        AddCrates();
        AddSparks();
        // Calling an empty std::function would throw, and the default argument is an empty one.
        if (addExtras) {
            addExtras(scene);
        }
    });
}

}  // namespace mm::app
