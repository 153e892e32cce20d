/*
 * Builds the mouse as a tree of nodes that name their meshes and materials, then turns tree,
 * meshes and materials into asset files. The constructor does the building in a fixed order: the
 * mesh table and the armature come first, the solid parts are measured from them, and the shield,
 * the extent box and the collider are sized from that measurement. Nodes refer to meshes and
 * materials by name, so a name used in a Make method has to match a key filled in by AddMeshes or
 * AddMaterials; the shield's "Sphere" is a plain primitive instead. Files reads the finished state
 * and changes nothing.
 */
#include "tools/mousegen/MouseModel.h"

#include <cmath>
#include <functional>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshPrimitives.h"
#include "tools/mousegen/JsonValues.h"

namespace mm::tools {

namespace {

using Json = nlohmann::ordered_json;

// Counts the whole chain, including the first segment, which is named "Tail" without a number.
constexpr int TailSegments = 5;
constexpr int DizzyStars = 4;
constexpr float DizzyRadius = 0.17f;

const Color FurColour{0.6f, 0.5f, 0.42f};
const Color LightFurColour{0.85f, 0.8f, 0.75f};
const Color PinkColour{0.93f, 0.62f, 0.68f};
const Color BlackColour{0.08f, 0.08f, 0.1f};

Vector3 Uniform(float size) {
    return {size, size, size};
}

// The Euler angles (x about the side, then y about up) that turn +y onto `direction`.
Vector3 PointUpAlong(const Vector3& direction) {
    // Turning +y by x about the side gives (0, cos x, sin x), and the turn by y then swings the z
    // part round towards x. Solving that for the unit vector d gives x = acos(d.y) and y =
    // atan2(d.x, d.z). For d = (1, 0, 0) both come out as 90 degrees. The length has to be 1 for
    // acos to give the right angle.
    const Vector3 d = direction.normalized();
    const float x = std::acos(d.y) * 57.29578f;
    const float y = std::atan2(d.x, d.z) * 57.29578f;
    return {x, y, 0};
}

Json MeshComponents(const std::string& mesh, const std::string& material) {
    Json filter = {{"type", "MeshFilter"}, {"mesh", mesh}};
    // Without a material the node gets no renderer, so the mesh is present but not drawn.
    if (material.empty()) {
        return Json::array({filter});
    }
    return Json::array({filter, {{"type", "MeshRenderer"}, {"materials", {material}}}});
}

Json Material(const Color& colour, const std::string& shader = "Standard") {
    return {{"shader", shader},
            {"color", JsonValues::Colour(colour)},
            {"floats", {{"_Glossiness", 0.15}}}};
}

Json Material(const Color& colour, const Color& emission, const std::string& shader) {
    // Starts from the plain material and adds the emission, so both kinds share the same
    // glossiness.
    Json material = Material(colour, shader);
    material["colors"] = {{"_EmissionColor", JsonValues::Colour(emission)}};
    return material;
}

Matrix4x4 Placement(const MouseModel::Part& part) {
    // Scale applies first, then rotation, then position, so a part's scale is measured along the
    // primitive's own axes. MeasureSolidParts and Files both place parts through here, which keeps
    // the measured body equal to the written meshes.
    return Matrix4x4::TRS(part.Position, Quaternion::Euler(part.Rotation), part.Scale);
}

// Writes a node and, by recursion, everything below it. Values equal to the defaults (active, no
// rotation, scale one, no components or children) are left out, while the position is written even
// when it is zero.
Json NodeJson(const MouseModel::Node& node) {
    Json json = {{"name", node.Name}};
    if (!node.Active) {
        json["active"] = false;
    }
    Json transform = {{"position", JsonValues::Vector(node.Position)}};
    if (node.Rotation != Vector3::zero()) {
        transform["rotation"] = JsonValues::Vector(node.Rotation);
    }
    if (node.Scale != Vector3::one()) {
        transform["scale"] = JsonValues::Vector(node.Scale);
    }
    json["transform"] = transform;
    // The mesh's own components come first, followed by the extra ones the node carries.
    Json components = node.Mesh.empty() ? Json::array() : MeshComponents(node.Mesh, node.Material);
    for (const auto& component : node.Components) {
        components.push_back(component);
    }
    if (!components.empty()) {
        json["components"] = components;
    }
    if (!node.Children.empty()) {
        json["children"] = Json::array();
        for (const auto& child : node.Children) {
            json["children"].push_back(NodeJson(child));
        }
    }
    return json;
}

// Solid defaults to true here, although a bare Node starts as not solid. A new part made with this
// helper therefore widens the collider unless false is passed.
MouseModel::Node MeshNode(std::string name, const Vector3& position, std::string mesh,
                          std::string material, bool solid = true) {
    MouseModel::Node node;
    node.Name = std::move(name);
    node.Position = position;
    node.Mesh = std::move(mesh);
    node.Material = std::move(material);
    node.Solid = solid;
    return node;
}

}  // namespace

MouseModel::MouseModel() {
    AddMeshes();
    AddMaterials();
    _root.Name = "Mouse";
    _root.Children.push_back(MakeArmature());
    // Has to run after AddMeshes, whose parts it looks up, and after the armature is in the tree.
    // The shield is added afterwards because it takes its centre and size from this result.
    _bodyBounds = MeasureSolidParts();
    _root.Children.push_back(MakeShield());
    // A box with the measured bounds, added once they are known. The root's MeshFilter names it,
    // and Files writes it along with the other meshes.
    _meshes["Mouse/Extent"] = {{"Box", _bodyBounds.center, {}, _bodyBounds.size()}};
    for (const auto& component : RootComponents()) {
        _root.Components.push_back(component);
    }
}

void MouseModel::AddMeshes() {
    _meshes["Mouse/Body"] = {
        {"Sphere", {0, 0.2f, 0}, {}, {0.3f, 0.27f, 0.46f}},
        {"Sphere", {0, 0.2f, 0.12f}, {}, {0.33f, 0.29f, 0.32f}},
        {"Sphere", {0, 0.21f, -0.14f}, {}, {0.25f, 0.24f, 0.26f}},
    };
    _meshes["Mouse/Belly"] = {{"Sphere", {0, 0.15f, -0.02f}, {}, {0.24f, 0.15f, 0.4f}}};
    // Part positions are relative to the pivot of the node that carries the mesh, and -z is
    // forward. The nose, for instance, sits at z = -0.3 below a head pivoted at z = -0.2, so it
    // ends up at z = -0.5 in the mouse's frame at rest.
    _meshes["Mouse/Head"] = {
        {"Sphere", {0, 0.02f, -0.08f}, {}, {0.23f, 0.21f, 0.25f}},
        {"Sphere", {0, -0.01f, -0.2f}, {}, {0.13f, 0.12f, 0.2f}},
        {"Sphere", {0, -0.02f, -0.1f}, {}, {0.22f, 0.15f, 0.18f}},
    };
    _meshes["Mouse/Muzzle"] = {{"Sphere", {0, -0.045f, -0.21f}, {}, {0.1f, 0.07f, 0.14f}}};
    _meshes["Mouse/Nose"] = {{"Sphere", {0, 0, -0.3f}, {}, {0.05f, 0.045f, 0.045f}}};
    _meshes["Mouse/Eyes"] = {
        {"Sphere", {-0.068f, 0.055f, -0.17f}, {}, {0.055f, 0.06f, 0.05f}},
        {"Sphere", {0.068f, 0.055f, -0.17f}, {}, {0.055f, 0.06f, 0.05f}},
    };
    // Both glints are shifted by -0.006 in x from their eye's centre instead of being mirrored, so
    // they sit on the same side of each eye, as a reflection of one light would.
    _meshes["Mouse/EyeGlints"] = {
        {"Sphere", {-0.074f, 0.069f, -0.19f}, {}, Uniform(0.016f)},
        {"Sphere", {0.062f, 0.069f, -0.19f}, {}, Uniform(0.016f)},
    };
    std::vector<Part> whiskers;
    for (const float side : {-1.0f, 1.0f}) {
        for (int k = -1; k <= 1; ++k) {
            // Gives -10, 5 and 20 degrees for k = -1, 0 and 1. As +z is backward, the first
            // whisker leans slightly forward and up and the last one backward and down.
            const float sweep = (5.0f + 15.0f * static_cast<float>(k)) * 0.017453292f;
            const Vector3 direction{side * std::cos(sweep), -0.12f * static_cast<float>(k),
                                    std::sin(sweep)};
            const Vector3 root{side * 0.03f, -0.012f, -0.27f};
            // The cylinder is placed by its centre, so it is moved from the root along its
            // direction by 0.1, the same figure as its y scale. Changing the whisker's length
            // means changing both.
            whiskers.push_back({"Cylinder",
                                root + direction.normalized() * 0.1f,
                                PointUpAlong(direction),
                                {0.006f, 0.1f, 0.006f}});
        }
    }
    _meshes["Mouse/Whiskers"] = whiskers;
    _meshes["Mouse/Ear"] = {{"Sphere", {0, 0.075f, 0}, {}, {0.17f, 0.17f, 0.035f}}};
    _meshes["Mouse/EarInner"] = {{"Sphere", {0, 0.075f, -0.012f}, {}, {0.12f, 0.12f, 0.02f}}};
    // The leg hangs below its origin, which is the joint, so rotating the node swings the leg from
    // its top.
    _meshes["Mouse/FrontLeg"] = {{"Capsule", {0, -0.06f, 0}, {}, {0.06f, 0.065f, 0.06f}}};
    _meshes["Mouse/BackLeg"] = {
        {"Sphere", {0, -0.01f, 0.01f}, {}, {0.11f, 0.15f, 0.15f}},
        {"Capsule", {0, -0.08f, 0.02f}, {}, {0.06f, 0.06f, 0.06f}},
    };
    _meshes["Mouse/Foot"] = {{"Sphere", {0, 0, -0.03f}, {}, {0.06f, 0.025f, 0.1f}}};
    _meshes["Mouse/TailSegment"] = {
        {"Sphere", {0, 0, 0}, {}, Uniform(0.032f)},
        {"Cylinder", {0, 0, 0.06f}, {90, 0, 0}, {0.03f, 0.06f, 0.03f}},
    };
    // A five-pointed star standing in its xz plane: a flat core and five flattened cones.
    std::vector<Part> star = {{"Cylinder", {0, 0, 0}, {}, {0.07f, 0.012f, 0.07f}}};
    for (int point = 0; point < 5; ++point) {
        // The points lie 72 degrees apart, starting at 90, which is +z. A cone tipped by 90 about
        // x points along +z, and the turn by 90 - angle about y brings it to (cos, 0, sin) of the
        // angle, the direction in which it is also moved out.
        const float angle = 90.0f + 72.0f * static_cast<float>(point);
        const float radians = angle * 0.017453292f;
        star.push_back({"Cone",
                        Vector3{std::cos(radians), 0, std::sin(radians)} * 0.055f,
                        {90, 90 - angle, 0},
                        {0.055f, 0.07f, 0.024f}});
    }
    _meshes["Mouse/Star"] = star;
}

void MouseModel::AddMaterials() {
    _materials["Mouse/Fur"] = Material(FurColour);
    _materials["Mouse/LightFur"] = Material(LightFurColour);
    _materials["Mouse/Pink"] = Material(PinkColour);
    _materials["Mouse/Black"] = Material(BlackColour);
    _materials["Mouse/White"] = Material({1, 1, 1}, {0.4f, 0.4f, 0.4f}, "Standard");
    _materials["Mouse/Star"] = Material({1, 0.83f, 0.23f}, {0.55f, 0.4f, 0}, "Standard");
    // Emission far above white: drawn in 8 bits the shield is as pale as any, but a camera that
    // draws in high dynamic range sees it brighter than the lit scene, and its bloom makes the
    // shield glow.
    _materials["Mouse/Shield"] =
        Material({0.5f, 0.85f, 1, 0.3f}, {0.1f, 1.2f, 3.0f}, "Transparent");
}

MouseModel::Node MouseModel::MakeArmature() const {
    // Body stands at the origin, so the positions of its direct children read as positions in the
    // mouse's frame. MouseAnimation addresses its channels by path, and a path changes when a node
    // is renamed or moved to another parent.
    Node body = MeshNode("Body", {}, "Mouse/Body", "Mouse/Fur");
    body.Children.push_back(MeshNode("Belly", {}, "Mouse/Belly", "Mouse/LightFur"));
    body.Children.push_back(MakeHead());
    body.Children.push_back(MakeLeg("LegFrontLeft", {-0.085f, 0.13f, -0.15f}, true));
    body.Children.push_back(MakeLeg("LegFrontRight", {0.085f, 0.13f, -0.15f}, true));
    body.Children.push_back(MakeLeg("LegBackLeft", {-0.1f, 0.15f, 0.14f}, false));
    body.Children.push_back(MakeLeg("LegBackRight", {0.1f, 0.15f, 0.14f}, false));
    body.Children.push_back(MakeTail());
    Node armature;
    armature.Name = "Armature";
    // Dizzy is a sibling of Body, so the stars do not follow movements of the body or head nodes,
    // but they do follow Armature.
    armature.Children = {body, MakeDizzy()};
    return armature;
}

MouseModel::Node MouseModel::MakeHead() const {
    Node head = MeshNode("Head", {0, 0.27f, -0.2f}, "Mouse/Head", "Mouse/Fur");
    head.Children.push_back(MeshNode("Muzzle", {}, "Mouse/Muzzle", "Mouse/LightFur"));
    head.Children.push_back(MeshNode("Nose", {}, "Mouse/Nose", "Mouse/Pink"));
    head.Children.push_back(MeshNode("Eyes", {}, "Mouse/Eyes", "Mouse/Black"));
    head.Children.push_back(MeshNode("EyeGlints", {}, "Mouse/EyeGlints", "Mouse/White"));
    head.Children.push_back(MeshNode("Whiskers", {}, "Mouse/Whiskers", "Mouse/Black", false));
    for (const float side : {-1.0f, 1.0f}) {
        Node ear = MeshNode(side < 0 ? "EarLeft" : "EarRight", {side * 0.085f, 0.1f, -0.05f},
                            "Mouse/Ear", "Mouse/Fur", false);
        // The signs flip with the side, so the ears mirror each other: (0, -20, 25) on the left
        // and (0, 20, -25) on the right.
        ear.Rotation = {0, side * 20.0f, -side * 25.0f};
        ear.Children.push_back(MeshNode("Inner", {}, "Mouse/EarInner", "Mouse/Pink", false));
        head.Children.push_back(ear);
    }
    return head;
}

MouseModel::Node MouseModel::MakeLeg(const std::string& name, const Vector3& at, bool front) const {
    Node leg = MeshNode(name, at, front ? "Mouse/FrontLeg" : "Mouse/BackLeg", "Mouse/Fur");
    // Chosen with the joint heights in MakeArmature so that the feet meet the floor: their centres
    // lie at 0.13 - 0.125 = 0.005 in front and 0.15 - 0.14 = 0.01 behind. Moving a joint up or
    // down needs the opposite change here.
    const Vector3 foot = front ? Vector3{0, -0.125f, 0} : Vector3{0, -0.14f, 0.02f};
    leg.Children.push_back(MeshNode("Foot", foot, "Mouse/Foot", "Mouse/Pink"));
    return leg;
}

MouseModel::Node MouseModel::MakeTail() const {
    Node tail;
    // Runs from the tip to the base, since each segment takes the finished rest of the tail as its
    // child. Scale and rotation add up along the chain: Tail5 is drawn at 0.9 to the fourth power,
    // about 0.66.
    for (int segment = TailSegments; segment >= 1; --segment) {
        Node next = MeshNode(segment == 1 ? "Tail" : "Tail" + std::to_string(segment),
                             {0, 0, 0.115f}, "Mouse/TailSegment", "Mouse/Pink", false);
        next.Rotation = {8, 0, 0};
        next.Scale = Uniform(0.9f);
        if (segment < TailSegments) {
            next.Children.push_back(tail);
        }
        tail = next;
    }
    // The base replaces the values set in the loop, because it joins the body and not another
    // segment. It rises at 18 degrees and each further segment bends down by 8, so the pitches run
    // -18, -10, -2, 6 and 14.
    tail.Position = {0, 0.17f, 0.27f};
    tail.Rotation = {-18, 0, 0};
    tail.Scale = Vector3::one();
    return tail;
}

// Stars circling above the head: the ring spins about its own z axis, which points up.
MouseModel::Node MouseModel::MakeDizzy() const {
    Node dizzy;
    dizzy.Name = "Dizzy";
    dizzy.Position = {0, 0.52f, -0.27f};
    dizzy.Rotation = {-90, 0, 0};
    dizzy.Active = false;
    dizzy.Components.push_back({{"type", "SimpleRotate"}});
    for (int i = 0; i < DizzyStars; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / DizzyStars;
        const float radians = angle * 0.017453292f;
        Node star = MeshNode("Star" + std::to_string(i + 1),
                             Vector3{std::cos(radians), std::sin(radians), 0} * DizzyRadius,
                             "Mouse/Star", "Mouse/Star", false);
        // Turns the star's flat side, which faces its own y axis, outward from the ring's centre.
        // The star at angle 0 sits on +x and is turned by -90, which brings +y onto +x.
        star.Rotation = {0, 0, angle - 90};
        dizzy.Children.push_back(star);
    }
    return dizzy;
}

// A see-through bubble around the body; its blinking is switched on for the last seconds.
MouseModel::Node MouseModel::MakeShield() const {
    Node shield = MeshNode("Shield", _bodyBounds.center, "Sphere", "Mouse/Shield", false);
    // Scaling each axis by the same factor keeps the body's proportions, leaving the bubble longer
    // than it is wide.
    shield.Scale = _bodyBounds.size() * 1.35f;
    shield.Active = false;
    shield.Components.push_back({{"type", "RendererBlinking"}, {"enabled", false}});
    return shield;
}

Bounds MouseModel::MeasureSolidParts() const {
    MeshBuilder builder;
    const std::function<void(const Node&, const Matrix4x4&)> add = [&](const Node& node,
                                                                       const Matrix4x4& parent) {
        // Multiplying from the left by the parent carries the placement down the tree, so each
        // part is measured where it stands at rest.
        const Matrix4x4 world =
            parent * Matrix4x4::TRS(node.Position, Quaternion::Euler(node.Rotation), node.Scale);
        if (node.Solid) {
            // The lookup throws for a name that is not in the table, so a solid node needs a mesh
            // from AddMeshes.
            for (const Part& part : _meshes.at(node.Mesh)) {
                builder.Add(*MeshPrimitives::ByName(part.Primitive), world * Placement(part));
            }
        }
        for (const Node& child : node.Children) {
            add(child, world);
        }
    };
    add(_root, Matrix4x4::identity());
    return builder.Build("Solid").LocalBounds();
}

nlohmann::ordered_json MouseModel::RootComponents() const {
    // The smaller of half the width and half the height, so that the capsule's round section does
    // not stick out of the measured box. With halves of 0.16 and 0.2 the radius is 0.16, and a
    // centre at that same height puts its underside at y = 0.
    const float radius = std::fmin(_bodyBounds.extents.x, _bodyBounds.extents.y);
    // Resting on the floor, as the feet do.
    const Vector3 centre{_bodyBounds.center.x, radius, _bodyBounds.center.z};
    return Json::array({
        {{"type", "Player"}},
        // Measured, not drawn: its depth is the mouse's.
        {{"type", "MeshFilter"}, {"mesh", "Mouse/Extent"}},
        {{"type", "Rigidbody"},
         {"mass", 1},
         {"useGravity", true},
         {"freezeRotationX", true},
         {"freezeRotationY", true},
         {"freezeRotationZ", true}},
        {{"type", "CapsuleCollider"},
         {"center", JsonValues::Vector(centre)},
         {"radius", JsonValues::Number(radius)},
         {"height", JsonValues::Number(_bodyBounds.size().z)},
         {"direction", "Z"},
         // The mouse's own collision group, the one the run's triggers look for alone.
         {"collisionGroup", 2}},
        {{"type", "Animator"},
         {"controller", "Mouse"},
         {"updateMode", "AnimatePhysics"},
         {"applyRootMotion", true}},
    });
}

std::vector<GeneratedFile> MouseModel::Files() const {
    std::vector<GeneratedFile> files;
    for (const auto& [name, parts] : _meshes) {
        MeshBuilder builder;
        for (const Part& part : parts) {
            // Merges all parts of one name into a single mesh, in the frame of the node that will
            // carry it.
            builder.Add(*MeshPrimitives::ByName(part.Primitive), Placement(part));
        }
        files.push_back(GeneratedFile::Of(builder.Build(name)));
    }
    for (const auto& [name, material] : _materials) {
        files.push_back({"Materials/" + name + ".json", JsonValues::Text(material)});
    }
    files.push_back({"Models/Mouse/Mouse.json", JsonValues::Text(NodeJson(_root))});
    return files;
}

}  // namespace mm::tools
