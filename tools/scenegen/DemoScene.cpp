/*
 * Generates a demo scene as JSON together with the materials and crate templates it refers to.
 * Files collects the scene's root objects in one array, each helper appending or returning its
 * share, and then adds the scene to the list of supporting files. Scene and assets are tied
 * together by names alone: the shape table and the crate names feed both sides, while the floor,
 * glow and glass names are written out in both places and have to agree.
 */
#include "tools/scenegen/DemoScene.h"

#include <string>
#include <vector>

#include "tools/scenegen/SceneParts.h"

namespace mm::tools {

namespace {

using Json = SceneJson::Json;

constexpr int CrateRows = 20;
constexpr int CratesPerRow = 10;
// One template per material; the crates are copies of them.
const char* const Crates[] = {"Demo/WoodenCrate", "Demo/MetalCrate"};

struct Shape {
    const char* Name;
    Json Colour;
};

// The camera's background colour, which is what shows where nothing is drawn.
Json Sky() {
    return SceneJson::Colour(0.55, 0.7, 0.85);
}

// Stands back at z = -13 and is tilted down by 15 degrees. The farthest crates are at z = 42, 55
// units further along z, so the far plane at 80 still takes them in.
Json Camera() {
    return {
        {"name", "Main Camera"},
        {"transform",
         SceneParts::Transform(SceneJson::Vector(0, 4.5, -13), SceneJson::Vector(15, 0, 0))},
        {"components", {{{"type", "Camera"}, {"farClipPlane", 80}, {"backgroundColor", Sky()}}}}};
}

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// Each name serves as the object's name, its primitive and the last part of its material's name,
// so an entry has to name an existing primitive.
const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> s_shapes = {
        {"Box", SceneJson::Colour(0.85, 0.2, 0.2)},
        {"Sphere", SceneJson::Colour(0.95, 0.8, 0.2)},
        {"Cylinder", SceneJson::Colour(0.2, 0.4, 0.9)},
        {"Capsule", SceneJson::Colour(0.95, 0.55, 0.15)},
        {"Cone", SceneJson::Colour(0.6, 0.3, 0.8)},
        {"Torus", SceneJson::Colour(0.1, 0.7, 0.65)},
    };
    return s_shapes;
}
// A row of the primitives, the spinning torus and the glass ball.
void AddPrimitives(Json& roots) {
    roots.push_back(SceneParts::MeshObject(
        "Floor", "Plane", "Demo/Floor",
        SceneParts::Transform(SceneJson::Vector(0, 0, 20), nullptr, SceneJson::Vector(3, 1, 6))));
    // Six shapes 1.5 apart run from -3.75 to 3.75 and are centred on x = 0. A different number of
    // shapes needs a new start: minus half of 1.5 times the count less one.
    double x = -3.75;
    for (const Shape& shape : Shapes()) {
        const std::string name = shape.Name;
        roots.push_back(SceneParts::MeshObject(name, name, "Demo/" + name,
                                               SceneParts::Transform(SceneJson::Vector(x, 1, 0))));
        x += 1.5;
    }
    Json spinner = SceneParts::MeshObject(
        "Spinning Torus", "Torus", "Demo/Glow",
        SceneParts::Transform(SceneJson::Vector(0, 3.2, 1.5), SceneJson::Vector(70, 0, 0),
                              SceneJson::Vector(2, 2, 2)));
    // Added to the components that the mesh object already has.
    spinner["components"].push_back({{"type", "Spinner"}, {"degreesPerSecond", 90}});
    roots.push_back(spinner);
    roots.push_back(
        SceneParts::MeshObject("Glass Ball", "Sphere", "Demo/Glass",
                               SceneParts::Transform(SceneJson::Vector(1.6, 0.9, -4), nullptr,
                                                     SceneJson::Vector(1.2, 1.2, 1.2))));
}

// Two blocks of crates either side of the floor, the two kinds alternating.
void AddCrates(Json& roots) {
    for (int row = 0; row < CrateRows; ++row) {
        for (int column = 0; column < CratesPerRow; ++column) {
            // Columns 0 to 4 go to the left block and 5 to 9 to the right. The remainder restarts
            // the count in each block, so x runs from 4 to 8 on either side. Row 1, column 7 gives
            // x = 6 and z = 6, and as 1 + 7 is even it is a wooden crate.
            const double side = column < CratesPerRow / 2 ? -1 : 1;
            const Json at =
                SceneJson::Vector(side * (4 + column % (CratesPerRow / 2)), 0.3, 4 + row * 2);
            // Gives just a position, since mesh, material and size are in the template. The height
            // of 0.3 is half the template's scale of 0.6, so both have to change together.
            roots.push_back({{"name", "Crate"},
                             {"template", std::string("Models/") + Crates[(row + column) % 2]},
                             {"transform", {{"position", at}}}});
        }
    }
}

// A crate: the box primitive, shared by all, in its kind's material.
GeneratedFile Crate(const std::string& kind) {
    Json crate = SceneParts::MeshObject(
        "Crate", "Box", kind,
        SceneParts::Transform(nullptr, nullptr, SceneJson::Vector(0.6, 0.6, 0.6)));
    // The path has to match the one AddCrates names, which is the same but without the extension.
    // The kind doubles as the material's name.
    return SceneParts::File("Models/" + kind + ".json", crate);
}

Json Sparks() {
    // At 60 particles a second living 1.6 seconds each, about 96 are alive once the stream is
    // steady. The last colour has an alpha of 0, so the sparks fade out instead of vanishing at
    // once.
    return {{"name", "Sparks"},
            {"transform",
             SceneParts::Transform(SceneJson::Vector(-1.6, 0.2, -4), SceneJson::Vector(-90, 0, 0))},
            {"components",
             {{{"type", "ParticleSystem"},
               {"emissionRate", 60},
               {"startLifetime", SceneJson::Number(1.6)},
               {"startSpeed", SceneJson::Number(4.5)},
               {"startSize", SceneJson::Number(0.25)},
               {"gravityModifier", SceneJson::Number(0.6)},
               {"shapeAngle", 18},
               {"simulationSpace", "World"},
               {"colorOverLifetime",
                {SceneJson::Colour(1, 1, 0.6), SceneJson::Colour(1, 0.5, 0.1, 0.9),
                 SceneJson::Colour(0.8, 0.1, 0.05, 0)}}}}}};
}

// The frame-time overlay, and a touch plays the "whoop" clip.
void AddExtras(Json& roots) {
    // The sound does not play on load, so it stays silent until DemoTapSound, on the same object,
    // starts it.
    roots.push_back({{"name", "Debug Overlay"}, {"components", {{{"type", "DemoOverlay"}}}}});
    roots.push_back({{"name", "Tap Sound"},
                     {"components",
                      {{{"type", "AudioSource"}, {"clip", "whoop"}, {"playOnLoad", false}},
                       {{"type", "DemoTapSound"}, {"source", "."}}}}});
}

// The materials and the crates' templates.
std::vector<GeneratedFile> Materials() {
    std::vector<GeneratedFile> files = {
        SceneParts::Material("Demo/Floor", SceneJson::Colour(0.35, 0.55, 0.3)),
        SceneParts::Material("Demo/Glow", SceneJson::Colour(1, 0.9, 0.5),
                             SceneJson::Colour(0.6, 0.4, 0)),
        SceneParts::Material("Demo/Glass", SceneJson::Colour(0.7, 0.9, 1, 0.4)),
        SceneParts::Material(Crates[0], SceneJson::Colour(0.55, 0.38, 0.2)),
        SceneParts::Material(Crates[1], SceneJson::Colour(0.5, 0.5, 0.52)),
        Crate(Crates[0]),
        Crate(Crates[1]),
    };
    // Walks the same table as AddPrimitives, so a shape added there gets its material without a
    // change here.
    for (const Shape& shape : Shapes()) {
        files.push_back(SceneParts::Material(std::string("Demo/") + shape.Name, shape.Colour));
    }
    return files;
}

}  // namespace

std::vector<GeneratedFile> DemoScene::Files() {
    // Helpers that take this array append to it, so the order of the calls is the order of the
    // objects in the scene file.
    Json roots = Json::array();
    roots.push_back(Camera());
    roots.push_back(SceneParts::Lighting(SceneJson::Vector(50, -35, 0), Json::object(),
                                         {{"ambientLight", SceneJson::Colour(0.35, 0.38, 0.45)},
                                          {"fogDensity", SceneJson::Number(0.035)}}));
    AddPrimitives(roots);
    AddCrates(roots);
    roots.push_back(Sparks());
    AddExtras(roots);
    std::vector<GeneratedFile> files = Materials();
    // The roots are copied into the document here, so anything added to the scene has to be in the
    // array before this point.
    files.push_back(SceneParts::File("Scenes/Demo.json", {{"roots", roots}}));
    return files;
}

}  // namespace mm::tools
