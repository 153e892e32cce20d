/*
 * Builds obstacles out of cylinders, boxes, rings and ellipsoids and pairs each with simple
 * colliders and a behaviour component. PathObjects::Write registers the one material that the
 * renderers name, then calls one function per obstacle. Those functions share only constants: each
 * fills local mesh data, hands it to the ContentWriter, and puts the mesh reference it gets back
 * into a Json tree for writer.Template. Obstacle assembles that tree for single-mesh shapes, while
 * the mouse trap builds its own because its hammer moves apart from its board. Mesh and collider
 * sizes are mostly separate numbers in one local frame, so change them together.
 */
#include "tools/labgen/PathObjects.h"

#include <cmath>
#include <string>

#include "tools/labgen/ContentWriter.h"
#include "tools/labgen/MeshData.h"
#include "tools/labgen/TemplateParts.h"

namespace mm::tools {

namespace {

using Parts = TemplateParts;

constexpr const char* Folder = "Models/PathObjects";
// The renderers refer to the material by this name, so it has to be the one that Write registers.
constexpr const char* Material = "Props";
// Ceiling height of both stages: strings of hanging obstacles reach up to it.
constexpr float Ceiling = 2.3f;

const Color Wood{0.55f, 0.36f, 0.2f};
const Color DarkWood{0.4f, 0.26f, 0.14f};
const Color Leaf{0.3f, 0.55f, 0.2f};
const Color Steel{0.75f, 0.77f, 0.8f};
const Color Black{0.1f, 0.1f, 0.1f};
const Color String{0.85f, 0.85f, 0.8f};

// An obstacle whose own renderer is its whole shape and whose colliders are `colliders` on
// the root (with a kinematic body so that child colliders join it).
Json Obstacle(const std::string& name, const std::string& kind, const std::string& mesh,
              Json colliders, Json children = Json::array()) {
    Json components = {Parts::MeshFilter(mesh), Parts::MeshRenderer(Material),
                       Parts::KinematicBody()};
    // The list may be empty: the toadstool and the scissors pass no root colliders and put theirs
    // on children instead.
    for (auto& collider : colliders) {
        components.push_back(collider);
    }
    components.push_back(Parts::Component(kind));
    Json tree = {{"name", name}, {"components", components}};
    // An obstacle without children gets no "children" key at all, rather than an empty list.
    if (!children.empty()) {
        tree["children"] = children;
    }
    return tree;
}

// The child gets no transform entry, so the collider's own centre has to carry its offset from the
// obstacle's origin.
Json ColliderChild(const std::string& name, Json collider) {
    return {{"name", name}, {"components", {collider}}};
}

// A long, thin obstacle along y leaning across the corridor; its placement tilts it.
void WriteStick(const ContentWriter& writer) {
    MeshData mesh;
    mesh.AddCylinder(Vector3::zero(), 0.06f, 0.045f, 2.6f, Wood, Quaternion::identity(), 7);
    // The twigs sit at y = -0.8, -0.1 and 0.6, turned by 0, 60 and 120 degrees. The capsule below
    // is sized for the stem alone: its radius of 0.07 clears the stem's widest 0.06, while the
    // twigs are centred 0.08 out.
    for (int i = 0; i < 3; ++i) {
        const float y = -0.8f + 0.7f * static_cast<float>(i);
        mesh.AddCylinder({0.08f, y, 0}, 0.02f, 0.01f, 0.25f, DarkWood,
                         Quaternion::Euler(0, 60.0f * i, -50), 5);
    }
    writer.Template(Folder, Obstacle("Stick", "Stick", writer.Mesh("Stick", mesh),
                                     {Parts::CapsuleCollider(Vector3::zero(), 0.07f, 2.6f)}));
}

// The parts are stacked end to end along y, each centre being derived from its neighbour's end.
// The body's 2.1 ends at ±1.05; the sharpened cone, 0.24 high about -1.17, runs from -1.29 to
// -1.05, and its upper radius of 0.075 equals the body's. The steel band fills 1.05 to 1.15 and
// the rubber 1.15 to 1.29. Changing one length means moving the centres beyond it.
void WritePencil(const ContentWriter& writer) {
    MeshData mesh;
    const Quaternion hexagon = Quaternion::identity();
    mesh.AddCylinder({0, 0, 0}, 0.075f, 0.075f, 2.1f, {0.98f, 0.78f, 0.1f}, hexagon, 6);
    mesh.AddCylinder({0, -1.17f, 0}, 0.01f, 0.075f, 0.24f, {0.9f, 0.75f, 0.55f}, hexagon, 6);
    mesh.AddCylinder({0, -1.27f, 0}, 0.0f, 0.025f, 0.06f, {0.2f, 0.2f, 0.22f}, hexagon, 6);
    mesh.AddCylinder({0, 1.1f, 0}, 0.078f, 0.078f, 0.1f, Steel, hexagon, 10);
    mesh.AddCylinder({0, 1.22f, 0}, 0.075f, 0.07f, 0.14f, {0.95f, 0.55f, 0.6f}, hexagon, 10);
    writer.Template(Folder, Obstacle("pencil", "ObstaclePencil", writer.Mesh("Pencil", mesh),
                                     {Parts::CapsuleCollider({0, -0.02f, 0}, 0.08f, 2.6f)}));
}

void WritePinecone(const ContentWriter& writer) {
    MeshData mesh;
    // Six tapering rings of scales, 0.07 apart but 0.08 high, so that neighbours overlap by 0.01
    // and leave no gap.
    for (int i = 0; i < 6; ++i) {
        const float y = -0.18f + 0.07f * static_cast<float>(i);
        // Half a sine wave gives the bulge: the radius is about 0.055 for i = 0, 0.147 for i = 3
        // and 0.061 for i = 5. The largest angle is 3.1 * 5.8 / 6.6, about 2.72, which stays below
        // pi and so keeps the radius positive.
        const float r = 0.15f * std::sin(3.1f * (static_cast<float>(i) + 0.8f) / 6.6f);
        mesh.AddCylinder({0, y, 0}, r, r * 0.6f, 0.08f,
                         i % 2 ? Color{0.5f, 0.32f, 0.17f} : Color{0.42f, 0.26f, 0.13f},
                         Quaternion::Euler(0, 30.0f * i, 0), 8);
    }
    mesh.AddCylinder({0, 0.24f, 0}, 0.02f, 0.015f, 0.06f, DarkWood);
    writer.Template(Folder, Obstacle("Pinecone", "Pinecone", writer.Mesh("Pinecone", mesh),
                                     {Parts::CapsuleCollider({0, 0.02f, 0}, 0.15f, 0.46f)}));
}

// Three overlapping ellipsoids make the lump: the body, a bulge on one side and a flat green patch
// on top. One sphere of radius 0.25 stands in for them, between the body's smallest half-extent of
// 0.23 and its largest of 0.3.
void WriteStone(const ContentWriter& writer) {
    MeshData mesh;
    mesh.AddEllipsoid(Vector3::zero(), {0.3f, 0.23f, 0.26f}, {0.55f, 0.55f, 0.53f},
                      Quaternion::Euler(0, 20, 8), 9);
    mesh.AddEllipsoid({0.12f, 0.1f, 0.05f}, {0.16f, 0.12f, 0.15f}, {0.48f, 0.49f, 0.47f},
                      Quaternion::identity(), 7);
    mesh.AddEllipsoid({-0.1f, 0.17f, -0.06f}, {0.14f, 0.05f, 0.12f}, {0.3f, 0.5f, 0.22f},
                      Quaternion::identity(), 6);
    writer.Template(Folder, Obstacle("Stone", "Stone", writer.Mesh("Stone", mesh),
                                     {Parts::SphereCollider(Vector3::zero(), 0.25f)}));
}

// The origin is at the foot of the stem. Stem and cap have a box each, because a single box as
// wide as the cap would also block the open space beside the stem.
void WriteToadstool(const ContentWriter& writer) {
    MeshData mesh;
    mesh.AddCylinder({0, 0.15f, 0}, 0.08f, 0.06f, 0.3f, {0.95f, 0.92f, 0.82f});
    mesh.AddEllipsoid({0, 0.3f, 0}, {0.3f, 0.13f, 0.3f}, {0.85f, 0.12f, 0.1f},
                      Quaternion::identity(), 12);
    // Spot 0 sits on the very top of the cap, at 0.3 + 0.13 = 0.43. The other six lie on a circle
    // of radius 0.18, where the cap's surface is at 0.3 + 0.13 * 0.8, about 0.404. Their centres
    // at 0.395 are just below it, so with a half-height of 0.02 only the upper part shows.
    for (int i = 0; i < 7; ++i) {
        const float a = 0.9f * static_cast<float>(i);
        const float r = i == 0 ? 0.0f : 0.18f;
        mesh.AddEllipsoid({r * std::cos(a), i == 0 ? 0.43f : 0.395f, r * std::sin(a)},
                          {0.045f, 0.02f, 0.045f}, {1, 1, 1}, Quaternion::identity(), 6);
    }
    writer.Template(
        Folder,
        Obstacle("Toadstool", "Toadstool", writer.Mesh("Toadstool", mesh), Json::array(),
                 {ColliderChild("Stem", Parts::BoxCollider({0, 0.15f, 0}, {0.14f, 0.3f, 0.14f})),
                  ColliderChild("Cap", Parts::BoxCollider({0, 0.33f, 0}, {0.56f, 0.2f, 0.56f}))}));
}

void WriteStump(const ContentWriter& writer) {
    MeshData mesh;
    mesh.AddCylinder({0, 0.25f, 0}, 0.4f, 0.36f, 0.5f, Wood, Quaternion::identity(), 12);
    // The cut face starts where the trunk ends, at 0.5, and reaches 0.51. The year ring spans
    // 0.5095 to 0.5145, so it rises above the face instead of sharing a plane with it, which would
    // make the two surfaces flicker.
    mesh.AddCylinder({0, 0.505f, 0}, 0.33f, 0.33f, 0.01f, {0.85f, 0.7f, 0.48f},
                     Quaternion::identity(), 12);
    mesh.AddRing({0, 0.512f, 0}, 0.15f, 0.19f, 0.005f, {0.7f, 0.55f, 0.35f}, Quaternion::identity(),
                 12);
    for (int i = 0; i < 4; ++i) {
        mesh.AddCylinder({0, 0.06f, 0}, 0.09f, 0.03f, 0.42f, DarkWood,
                         Quaternion::Euler(0, 90.0f * i + 20, 70), 6);
    }
    writer.Template(Folder, Obstacle("Stump", "Stump", writer.Mesh("Stump", mesh),
                                     {Parts::BoxCollider({0, 0.25f, 0}, {0.78f, 0.5f, 0.78f})}));
}

// Lies along its y axis once placed (turned by 88° about x); twigs and leaves reach the floor.
void WriteBranch(const ContentWriter& writer) {
    MeshData mesh;
    mesh.AddCylinder(Vector3::zero(), 0.09f, 0.05f, 1.25f, Wood, Quaternion::identity(), 8);
    // Twigs alternate sides at y = -0.4, -0.13, 0.14 and 0.41. Tilting by -55 * side leans each
    // one outwards and up, so its tip comes to about 0.3 sideways and 0.1 above its centre, which
    // is where the leaf is put.
    for (int i = 0; i < 4; ++i) {
        const float y = -0.4f + 0.27f * static_cast<float>(i);
        const float side = i % 2 ? 1.0f : -1.0f;
        mesh.AddCylinder({0.15f * side, y, 0}, 0.035f, 0.02f, 0.36f, DarkWood,
                         Quaternion::Euler(0, 0, -55 * side), 6);
        mesh.AddEllipsoid({0.3f * side, y + 0.12f, 0.1f}, {0.13f, 0.1f, 0.13f},
                          i % 2 ? Leaf : Color{0.38f, 0.6f, 0.22f}, Quaternion::identity(), 6);
    }
    // Down to the floor (local +z is down once placed).
    for (const float y : {-0.45f, 0.4f}) {
        // Turned by 90 degrees about x, the cylinder runs along z, from 0 in the middle of the
        // branch to 0.34.
        mesh.AddCylinder({0, y, 0.17f}, 0.03f, 0.03f, 0.34f, DarkWood, Quaternion::Euler(90, 0, 0),
                         5);
    }
    writer.Template(Folder, Obstacle("Branch", "Branch", writer.Mesh("Branch", mesh),
                                     {Parts::CapsuleCollider(Vector3::zero(), 0.14f, 1.25f)}));
}

// A flashlight lying like a branch.
void WriteTorch(const ContentWriter& writer) {
    MeshData mesh;
    const Color body{0.15f, 0.3f, 0.7f};
    // The barrel runs from -0.52 to 0.28, the flared head on to 0.52 and the lens to 0.53. The
    // capsule's radius of 0.18 is a compromise between the barrel's 0.13 and the head's 0.2.
    mesh.AddCylinder({0, -0.12f, 0}, 0.13f, 0.13f, 0.8f, body, Quaternion::identity(), 12);
    mesh.AddCylinder({0, 0.4f, 0}, 0.13f, 0.2f, 0.24f, {0.2f, 0.2f, 0.22f}, Quaternion::identity(),
                     12);
    mesh.AddCylinder({0, 0.525f, 0}, 0.17f, 0.17f, 0.01f, {1.0f, 0.95f, 0.6f},
                     Quaternion::identity(), 12);
    mesh.AddBox({0, 0.05f, 0.13f}, {0.06f, 0.12f, 0.04f}, {0.85f, 0.2f, 0.15f});
    mesh.AddCylinder({0, -0.53f, 0}, 0.12f, 0.1f, 0.03f, Black, Quaternion::identity(), 12);
    writer.Template(Folder, Obstacle("Torch", "ObstacleTorch", writer.Mesh("Torch", mesh),
                                     {Parts::CapsuleCollider({0, 0, 0}, 0.18f, 1.08f)}));
}

// Hangs on a string from the ceiling: `top` is how far the ceiling is above the origin.
void AddString(MeshData& mesh, float from, float top) {
    // A box centred halfway between both ends; `from` is where the string meets the obstacle and
    // has to be below `top`.
    mesh.AddBox({0, (from + top) * 0.5f, 0}, {0.012f, top - from, 0.012f}, String);
}

// The origin is the pivot, with the blades below it and the handles above. The box for the blades
// is 0.16 wide because each blade, 0.6 long and opened by 7 degrees, ends about 0.073 to its side.
void WriteScissors(const ContentWriter& writer) {
    MeshData mesh;
    const Color handles{0.85f, 0.15f, 0.15f};
    for (const float side : {-1.0f, 1.0f}) {
        const Quaternion open = Quaternion::Euler(0, 0, 7 * side);
        // Rotating the centre by the same angle as the blade keeps the blade's upper end on the
        // pivot; tilting the blade alone would swing it about its own middle.
        mesh.AddCylinder(open * Vector3(0, -0.3f, 0), 0.045f, 0.0f, 0.6f, Steel, open, 4);
        mesh.AddRing(Quaternion::Euler(0, 0, -20 * side) * Vector3(0, 0.2f, 0), 0.06f, 0.11f, 0.04f,
                     handles, Quaternion::Euler(90, 0, 0), 14);
    }
    mesh.AddCylinder({0, 0, 0}, 0.025f, 0.025f, 0.06f, Black, Quaternion::Euler(90, 0, 0), 8);
    // Subtracting 1.3 assumes the pivot is placed 1.3 above the floor: the string then runs from
    // the top of the handles at 0.3 to 1.0, which is the ceiling at 2.3. Another placement height
    // needs another number here.
    AddString(mesh, 0.3f, Ceiling - 1.3f);
    writer.Template(
        Folder,
        Obstacle(
            "Scissor", "ObstacleScissors", writer.Mesh("Scissor", mesh), Json::array(),
            {ColliderChild("Blades", Parts::BoxCollider({0, -0.3f, 0}, {0.16f, 0.6f, 0.05f})),
             ColliderChild("Handles", Parts::BoxCollider({0, 0.2f, 0}, {0.44f, 0.24f, 0.05f}))}));
}

// The origin is at the upper end and the ruler extends 1.45 down from it. Mesh and collider share
// `length`, but the tick count and the string do not follow it.
void WriteRuler(const ContentWriter& writer) {
    MeshData mesh;
    const float length = 1.45f;
    mesh.AddBox({0, -length * 0.5f, 0}, {0.26f, length, 0.025f}, {0.93f, 0.8f, 0.35f});
    // Ticks are 0.05 apart, from -0.05 down to -1.45 at the lower end. Even ones are twice as long
    // as odd ones, and adding half the tick's length to -0.13 lines them all up with the same
    // edge.
    for (int i = 0; i < 29; ++i) {
        const float y = -0.05f - 0.05f * static_cast<float>(i);
        const float tick = i % 2 ? 0.04f : 0.08f;
        for (const float face : {-1.0f, 1.0f}) {
            // The ruler's faces are at ±0.0125 and the ticks span 0.012 to 0.015, so they are sunk
            // in slightly and still stand out.
            mesh.AddBox({-0.13f + tick * 0.5f, y, face * 0.0135f}, {tick, 0.008f, 0.003f}, Black);
        }
    }
    mesh.AddCylinder({0, -0.05f, 0}, 0.02f, 0.02f, 0.03f, Black, Quaternion::Euler(90, 0, 0));
    // Here the origin is taken to be 1.645 above the floor, which puts the ceiling at 0.655 and
    // the ruler's lower end 0.195 above the floor.
    AddString(mesh, -0.05f, Ceiling - 1.645f);
    writer.Template(Folder,
                    Obstacle("Ruler", "ObstacleRuler", writer.Mesh("Ruler", mesh),
                             {Parts::BoxCollider({0, -length * 0.5f, 0}, {0.26f, length, 0.04f})}));
}

// Its placement stands it on any of its faces (0.292 × 0.6 × 0.2).
void WriteRubber(const ContentWriter& writer) {
    MeshData mesh;
    const Vector3 size{0.292f, 0.6f, 0.2f};
    mesh.AddBox(Vector3::zero(), size, {0.95f, 0.6f, 0.65f});
    // The sleeve is 0.004 proud of the block on its four sides, and the label a further 0.003
    // proud of the sleeve. The collider keeps the block's plain size.
    mesh.AddBox({0, 0.08f, 0}, {0.3f, 0.3f, 0.208f}, {0.2f, 0.45f, 0.85f});
    mesh.AddBox({0, 0.08f, 0.105f}, {0.2f, 0.06f, 0.004f}, {1, 1, 1});
    writer.Template(Folder, Obstacle("rubber", "ObstacleRubber", writer.Mesh("Rubber", mesh),
                                     {Parts::BoxCollider(Vector3::zero(), size)}));
}

// A roll of tape standing on its rim, its axis along x.
void WriteDuctTape(const ContentWriter& writer) {
    MeshData mesh;
    const Quaternion upright = Quaternion::Euler(0, 0, 90);
    mesh.AddRing(Vector3::zero(), 0.13f, 0.23f, 0.16f, {0.62f, 0.64f, 0.67f}, upright, 20);
    // The cardboard core fits inside the tape, its outer radius of 0.13 being the tape's inner
    // one, and is 0.005 wider so that its rim shows. The box collider is solid and closes the hole
    // as well.
    mesh.AddRing(Vector3::zero(), 0.11f, 0.13f, 0.165f, {0.6f, 0.45f, 0.28f}, upright, 20);
    writer.Template(Folder, Obstacle("DuctTape", "ObstacleDuctTape", writer.Mesh("DuctTape", mesh),
                                     {Parts::BoxCollider(Vector3::zero(), {0.16f, 0.46f, 0.46f})}));
}

// Armed: the hammer lies folded back on the +z half; "TrapSnap" swings it over the bait.
Json TrapController() {
    // Makes the one curve both clips need. Its path must match the name of the "Hammer" child in
    // WriteMouseTrap; the keys are pairs of time and angle in degrees.
    auto hammerAngle = [](Json keys) {
        return Json::array({{{"path", "Hammer"},
                             {"type", "Transform"},
                             {"property", "localEulerAngles.x"},
                             {"keys", std::move(keys)}}});
    };
    return {{"parameters", {{{"name", "TrapSnap"}, {"type", "trigger"}}}},
            {"clips",
             {{"Armed", {{"length", 1}, {"curves", hammerAngle({{0, 0}, {1, 0}})}}},
              {"Snap", {{"length", 0.12}, {"curves", hammerAngle({{0, 0}, {0.12, -176}})}}}}},
            {"layers",
             {{{"name", "Base Layer"},
               {"weight", 1},
               {"defaultState", "Armed"},
               {"states",
                {{{"name", "Armed"}, {"clip", "Armed"}, {"loop", true}},
                 {{"name", "Snap"}, {"clip", "Snap"}}}},
               {"anyState",
                {{{"to", "Snap"},
                  {"duration", 0},
                  {"conditions", {{{"parameter", "TrapSnap"}, {"mode", "if"}}}},
                  {"canTransitionToSelf", false}}}}}}}};
}

void WriteMouseTrap(const ContentWriter& writer) {
    // The root stands 0.1 above the floor.
    MeshData board;
    // With the root 0.1 up, the board's underside at -0.1 rests on the floor. The steel plate
    // starts at its upper face, -0.06, and carries the bait.
    board.AddBox({0, -0.08f, 0}, {0.28f, 0.04f, 0.42f}, {0.76f, 0.58f, 0.36f});
    board.AddBox({0, -0.055f, -0.13f}, {0.09f, 0.01f, 0.08f}, Steel);
    board.AddCylinder({0, -0.03f, -0.13f}, 0.035f, 0.0f, 0.05f, {1, 0.82f, 0.2f},
                      Quaternion::identity(), 3);
    for (const float x : {-0.1f, 0.1f}) {
        board.AddCylinder({x, -0.04f, 0}, 0.025f, 0.025f, 0.05f, Steel,
                          Quaternion::Euler(0, 0, 90));
    }
    // The hammer is a mesh of its own, modelled around its hinge: the arms start at z = 0 and the
    // bar is at 0.18, so turning the child about x swings it correctly.
    MeshData hammer;
    for (const float x : {-0.12f, 0.12f}) {
        hammer.AddBox({x, 0, 0.09f}, {0.015f, 0.015f, 0.18f}, Steel);
    }
    hammer.AddBox({0, 0, 0.18f}, {0.255f, 0.015f, 0.015f}, Steel);
    writer.Controller("MouseTrap", TrapController());
    // The tree is tied together by names: "Board" and "Trigger" are children named in the
    // MouseTrap component, and the Animator names the controller written just above. Rename both
    // sides together. Only the root has a body.
    const Json tree = {
        {"name", "MouseTrap"},
        {"components",
         {Parts::KinematicBody(),
          {{"type", "MouseTrap"}, {"extentObject", "Board"}, {"triggerColliderObject", "Trigger"}},
          {{"type", "Animator"}, {"controller", "MouseTrap"}}}},
        {"children",
         {{{"name", "Board"},
           {"components",
            {Parts::MeshFilter(writer.Mesh("MouseTrapBoard", board)), Parts::MeshRenderer(Material),
             Parts::BoxCollider({0, -0.08f, 0}, {0.28f, 0.04f, 0.42f})}}},
          {{"name", "Hammer"},
           {"transform", Parts::Transform({0, -0.045f, 0})},
           {"components",
            {Parts::MeshFilter(writer.Mesh("MouseTrapHammer", hammer)),
             Parts::MeshRenderer(Material),
             Parts::BoxCollider({0, 0, 0.09f}, {0.27f, 0.04f, 0.19f}),
             Parts::Component("MouseTrapHammerBehavior")}}},
          {{"name", "Trigger"},
           {"transform", Parts::Transform({0, 0.05f, -0.2f})},
           {"components", {Parts::BoxCollider(Vector3::zero(), {0.34f, 0.3f, 0.3f}, true)}}}}}};
    writer.Template(Folder, tree);
}

}  // namespace

// Adding an obstacle takes a function above and a call here; nothing else finds it.
void PathObjects::Write(const ContentWriter& writer) {
    // White for the whole set: the colours are given part by part in the mesh data.
    writer.Material(Material, {1, 1, 1}, Color(0, 0, 0, 0), 0.3f);
    WriteStick(writer);
    WritePinecone(writer);
    WriteStone(writer);
    WriteBranch(writer);
    WriteToadstool(writer);
    WriteStump(writer);
    WritePencil(writer);
    WriteRubber(writer);
    WriteDuctTape(writer);
    WriteTorch(writer);
    WriteScissors(writer);
    WriteRuler(writer);
    WriteMouseTrap(writer);
}

}  // namespace mm::tools
