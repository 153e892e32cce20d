/*
 * Builds the scene as a JSON list of root objects, and beside it the mesh and material files that
 * the list refers to by name. Files puts in the lighting, then the floor from AddFloor, then the
 * mouse with its director and camera from Preview, and serialises the roots last. The FloorParts
 * table ties the two halves together: its order matches the mesh builders, and AssetName turns
 * each entry into the name used both by the scene and by the written assets.
 */
#include "tools/scenegen/MousePreviewScene.h"

#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshPrimitives.h"
#include "tools/scenegen/SceneParts.h"

namespace mm::tools {

namespace {

using Json = SceneJson::Json;

// Where the camera sits relative to the mouse.
const double CameraOffset[] = {0, 1.7, 3.2};
// The floor starts a little behind the mouse and runs towards -z.
constexpr double FloorStart = 4;

// The floor's meshes: alternate tiles in two colours, and the kerbs of both sides.
struct FloorPart {
    const char* Name;
    const char* Asset;
    double Colour[3];
};
// FloorMeshes fills its builders by position: 0 and 1 take the alternating tiles and 2 the kerbs.
// Reordering these entries gives the meshes the wrong names and colours.
const FloorPart FloorParts[] = {{"Tiles Light", "TilesLight", {0.78, 0.7, 0.55}},
                                {"Tiles Dark", "TilesDark", {0.62, 0.53, 0.4}},
                                {"Kerbs", "Kerbs", {0.35, 0.5, 0.3}}};

// One name serves the mesh and the material of a part, so the references made in AddFloor match
// the files made in Files.
std::string AssetName(const FloorPart& part) {
    return std::string("MousePreview/") + part.Asset;
}

Json Sky() {
    return SceneJson::Colour(0.62, 0.78, 0.92);
}

// The position is the centre of the box, and the sizes go into the matrix as its scale.
void AddBox(MeshBuilder& builder, double x, double y, double z, double width, double height,
            double length) {
    const Vector3 centre(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    const Vector3 size(static_cast<float>(width), static_cast<float>(height),
                       static_cast<float>(length));
    builder.Add(MeshPrimitives::Box(), Matrix4x4::TRS(centre, Quaternion::identity(), size));
}

// The meshes of the floor parts, in the order of FloorParts.
std::vector<Mesh> FloorMeshes() {
    std::vector<MeshBuilder> builders(std::size(FloorParts));
    const double width = MousePreviewScene::FloorWidth;
    const double tile = MousePreviewScene::TileLength;
    // With a length of 90 and tiles of 1 this makes 90 tiles, centred from z = 4 down to z = -85,
    // even ones light and odd ones dark.
    for (int i = 0; i * tile < MousePreviewScene::FloorLength; ++i) {
        const double z = FloorStart - i * tile;
        // A centre at -0.05 with a height of 0.1 puts the top of the tiles at y = 0.
        AddBox(builders[i % 2], 0, -0.05, z, width, 0.1, tile);
        for (const double side : {-1.0, 1.0}) {
            // The kerb is 0.2 wide and centred at 1.1, so it runs from the floor's edge at 1.0 out
            // to 1.2. The factor 0.9 leaves a gap between neighbouring kerbs.
            AddBox(builders[2], side * (width / 2 + 0.1), 0.1, z, 0.2, 0.2, tile * 0.9);
        }
    }
    std::vector<Mesh> meshes;
    for (std::size_t i = 0; i < builders.size(); ++i) {
        meshes.push_back(builders[i].Build(AssetName(FloorParts[i])));
    }
    return meshes;
}

// The floor's meshes, and a ground under them for the mouse to stand on.
void AddFloor(Json& roots) {
    for (const FloorPart& part : FloorParts) {
        // The boxes are built at their final positions, so the object needs no transform and
        // passes an empty one.
        roots.push_back(
            SceneParts::MeshObject(part.Name, AssetName(part), AssetName(part), Json::object()));
    }
    const double length = MousePreviewScene::FloorLength;
    // The collider is centred half a unit down and is 1 high, which puts its top at y = 0, level
    // with the tiles. In z it is centred at -41 and 100 long, from 9 to -91, so it reaches past
    // both ends of the floor.
    roots.push_back(
        {{"name", "Ground"},
         {"transform", SceneParts::Transform(SceneJson::Vector(0, -0.5, FloorStart - length / 2))},
         {"components",
          {{{"type", "BoxCollider"}, {"size", SceneJson::Vector(40, 1, length + 10)}}}}});
}

// The director and the camera refer to the mouse: the three are one tree.
Json Preview() {
    // The same offset places the camera at the start and is handed to FollowCamera, so the two
    // agree from the first frame.
    const Json offset = SceneJson::Vector(CameraOffset[0], CameraOffset[1], CameraOffset[2]);
    return {{"name", "Mouse Preview"},
            {"components", {{{"type", "MousePreviewDirector"}, {"mouse", "Mouse"}}}},
            {"children",
             {{{"name", "Mouse"}, {"template", "Models/Mouse/Mouse"}},
              {{"name", "Run Camera"},
               {"transform", SceneParts::Transform(offset, SceneJson::Vector(14, 180, 0))},
               {"components",
                {{{"type", "Camera"},
                  {"fieldOfView", 65},
                  {"backgroundColor", Sky()},
                  {"farClipPlane", 120}},
                 {{"type", "FollowCamera"}, {"target", "Mouse"}, {"offset", offset}}}}}}}};
}

}  // namespace

std::vector<GeneratedFile> MousePreviewScene::Files() {
    Json roots = Json::array();
    roots.push_back(SceneParts::Lighting(
        SceneJson::Vector(50, -30, 0),
        {{"color", SceneJson::Colour(1, 0.97, 0.88)}, {"intensity", SceneJson::Number(1.05)}},
        {{"ambientLight", SceneJson::Colour(0.42, 0.45, 0.5)},
         {"fogDensity", SceneJson::Number(0.03)},
         {"fogColor", Sky()}}));
    AddFloor(roots);
    roots.push_back(Preview());

    std::vector<GeneratedFile> files;
    const std::vector<Mesh> meshes = FloorMeshes();
    // FloorMeshes returns its meshes in table order, so index i picks the part whose colour
    // belongs to this mesh.
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        const FloorPart& part = FloorParts[i];
        files.push_back(GeneratedFile::Of(meshes[i]));
        files.push_back(SceneParts::Material(
            AssetName(part), SceneJson::Colour(part.Colour[0], part.Colour[1], part.Colour[2])));
    }
    files.push_back(SceneParts::File("Scenes/MousePreview.json", {{"roots", roots}}));
    return files;
}

}  // namespace mm::tools
