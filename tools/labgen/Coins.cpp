/*
 * Writes the coin templates with their meshes and materials, and the templates of the coin groups.
 * A coin is a kinematic body with a trigger sphere and a separate child for the visible mesh; the
 * special ones are discs with a symbol on both faces. The groups have no mesh of their own but
 * point to the cheese coin's template by path, so its name and folder must agree between
 * WriteCoins and Group.
 */
#include "tools/labgen/Coins.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tools/labgen/ContentWriter.h"
#include "tools/labgen/MeshData.h"
#include "tools/labgen/TemplateParts.h"

namespace mm::tools {

namespace {

using Parts = TemplateParts;

constexpr const char* Folder = "Models/Coins";
// Wider than the coin, so that a runner following a line takes it without threading each coin.
constexpr float TriggerRadius = 0.5f;
// Coin groups lie at this height, where the running mouse picks them up.
constexpr float GroupHeight = 0.35f;
// Less than the trigger radius, so the triggers of neighbouring coins in a line overlap.
constexpr float GroupSpacing = 0.36f;

const Color Cheese{1.0f, 0.8f, 0.22f};
// The coin materials are white because the colours are given to the meshes.
const Color White{1, 1, 1};

// A disc facing the runner, for the special coins.
MeshData Disc(const Color& rim, const Color& face) {
    MeshData mesh;
    const Quaternion facing = Quaternion::Euler(90, 0, 0);
    // The layers must keep their order from the centre outwards: the rim ends at 0.025, the face
    // plates at 0.0295, and AddSymbol draws at 0.031. At equal depths the surfaces would flicker
    // through each other.
    mesh.AddCylinder(Vector3::zero(), 0.24f, 0.24f, 0.05f, rim, facing, 18);
    for (const float side : {-1.0f, 1.0f}) {
        mesh.AddCylinder({0, 0, 0.027f * side}, 0.19f, 0.19f, 0.005f, face, facing, 18);
    }
    return mesh;
}

// A flat symbol on both faces of a disc, drawn as triangles in its (x, y) plane.
void AddSymbol(MeshData& mesh, const std::vector<Vector3>& triangles, const Color& colour) {
    for (const float z : {-0.031f, 0.031f}) {
        // Three points make one triangle. One or two left over are ignored, and an empty list
        // draws nothing.
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const Vector3 lift(0, 0, z);
            mesh.AddTriangle(triangles[i] + lift, triangles[i + 1] + lift, triangles[i + 2] + lift,
                             colour);
        }
    }
}

// Gives a straight stroke as two triangles that share a diagonal. From (0, 0.09) to (0.12, 0.09)
// with width 0.035 it covers y from 0.0725 to 0.1075. The ends are cut flush with the given
// points, which must differ, as the stroke's direction comes from them.
std::vector<Vector3> Bar(float x0, float y0, float x1, float y1, float width) {
    const Vector3 a(x0, y0, 0);
    const Vector3 b(x1, y1, 0);
    const Vector3 along = (b - a).normalized();
    const Vector3 side = Vector3(-along.y, along.x, 0) * (width * 0.5f);
    return {a - side, a + side, b + side, a - side, b + side, b - side};
}

// Each part must consist of whole triangles, or AddSymbol would group the points of the following
// parts wrongly.
std::vector<Vector3> Join(std::initializer_list<std::vector<Vector3>> parts) {
    std::vector<Vector3> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Ten slices of 36 degrees around the centre, with corners that alternate between the two radii.
// The first angle is 90 degrees and uses the outer radius, so one of the five tips points straight
// up.
std::vector<Vector3> Star(float outer, float inner) {
    std::vector<Vector3> triangles;
    for (int i = 0; i < 10; ++i) {
        const float a0 = std::numbers::pi_v<float> * (0.5f + 0.2f * static_cast<float>(i));
        const float a1 = a0 + 0.2f * std::numbers::pi_v<float>;
        const float r0 = i % 2 ? inner : outer;
        const float r1 = i % 2 ? outer : inner;
        triangles.insert(triangles.end(), {Vector3::zero(),
                                           {r0 * std::cos(a0), r0 * std::sin(a0), 0},
                                           {r1 * std::cos(a1), r1 * std::sin(a1), 0}});
    }
    return triangles;
}

MeshData CheeseWedge() {
    MeshData mesh;
    // With only three sides the cylinder becomes a triangular prism, the wedge.
    mesh.AddCylinder(Vector3::zero(), 0.24f, 0.24f, 0.16f, Cheese, Quaternion::Euler(0, 90, 0), 3);
    const Color hole{0.85f, 0.62f, 0.12f};
    mesh.AddEllipsoid({0.05f, 0.07f, 0.02f}, {0.04f, 0.02f, 0.04f}, hole, Quaternion::identity(),
                      6);
    mesh.AddEllipsoid({-0.06f, 0.075f, -0.05f}, {0.03f, 0.015f, 0.03f}, hole,
                      Quaternion::identity(), 6);
    mesh.AddEllipsoid({0.0f, 0.0f, 0.115f}, {0.035f, 0.035f, 0.01f}, hole, Quaternion::identity(),
                      6);
    return mesh;
}

// The caller supplies the component that makes the coin's kind; body, trigger and visual are the
// same for all of them.
Json Coin(const std::string& name, Json component, const std::string& mesh,
          const std::string& material) {
    // The visual bobs and spins on its own, leaving the trigger still.
    const Json visual = {{"name", "Visual"},
                         {"components", {Parts::MeshFilter(mesh), Parts::MeshRenderer(material)}}};
    return {{"name", name},
            {"components",
             {Parts::KinematicBody(), Parts::SphereCollider(Vector3::zero(), TriggerRadius, true),
              std::move(component)}},
            {"children", Json::array({visual})}};
}

void WriteCoins(const ContentWriter& writer) {
    // Mesh and Material write their files while the arguments are built, and return the names that
    // go into the template.
    writer.Template(Folder, Coin("Cheese", Parts::Component("CoinBehavior"),
                                 writer.Mesh("Cheese", CheeseWedge()),
                                 writer.Material("CoinCheese", White, {0.25f, 0.18f, 0.0f, 1})));

    MeshData multiplier = Disc({0.95f, 0.7f, 0.1f}, {1.0f, 0.85f, 0.3f});
    // The first two bars cross to an x and the other five draw a 2. The symbol is fixed, so it
    // must be redrawn if the multiplicator below changes.
    AddSymbol(
        multiplier,
        Join({Bar(-0.14f, -0.08f, -0.04f, 0.05f, 0.035f),
              Bar(-0.14f, 0.05f, -0.04f, -0.08f, 0.035f), Bar(0.0f, 0.09f, 0.12f, 0.09f, 0.035f),
              Bar(0.12f, 0.09f, 0.12f, 0.01f, 0.035f), Bar(0.12f, 0.01f, 0.0f, 0.01f, 0.035f),
              Bar(0.0f, 0.01f, 0.0f, -0.09f, 0.035f), Bar(0.0f, -0.09f, 0.12f, -0.09f, 0.035f)}),
        {0.8f, 0.1f, 0.08f});
    writer.Template(Folder, Coin("MultiplierCoin",
                                 {{"type", "CoinMultiplier"}, {"multiplicator", 2}, {"time", 7}},
                                 writer.Mesh("MultiplierCoin", multiplier),
                                 writer.Material("CoinGold", White, {0.3f, 0.2f, 0.0f, 1}, 0.7f)));

    MeshData invincible = Disc({0.15f, 0.35f, 0.85f}, {0.35f, 0.6f, 1.0f});
    // The tips at 0.15 stay within the face plate's radius of 0.19.
    AddSymbol(invincible, Star(0.15f, 0.065f), White);
    writer.Template(Folder,
                    Coin("InvincibleCoin", {{"type", "CoinInvincible"}, {"time", 7}},
                         writer.Mesh("InvincibleCoin", invincible),
                         writer.Material("CoinBlue", White, {0.05f, 0.12f, 0.35f, 1}, 0.6f)));

    MeshData slow = Disc({0.15f, 0.6f, 0.3f}, {0.45f, 0.85f, 0.5f});
    // Two triangles that meet tip to tip at the centre, an hourglass.
    AddSymbol(slow,
              {{-0.09f, 0.12f, 0},
               {0.09f, 0.12f, 0},
               {0, 0, 0},
               {0, 0, 0},
               {0.09f, -0.12f, 0},
               {-0.09f, -0.12f, 0}},
              White);
    writer.Template(Folder,
                    Coin("SlowMotionCoin", {{"type", "CoinSlowMotion"}, {"time", 7}},
                         writer.Mesh("SlowMotionCoin", slow),
                         writer.Material("CoinGreen", White, {0.05f, 0.3f, 0.1f, 1}, 0.6f)));
}

// A group of cheese coins at `offsets` from its root; its disabled box gives its depth to the
// builder without taking part in physics.
Json Group(const std::string& name, const std::string& kind, const std::vector<Vector3>& offsets) {
    Json coins = Json::array();
    // The bounds start from the first coin and not from zero, which would stretch the box down to
    // the floor. The offsets must therefore not be empty.
    Vector3 low = offsets.front();
    Vector3 high = offsets.front();
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        coins.push_back({{"name", "Cheese" + std::to_string(i + 1)},
                         {"template", "Models/Coins/Cheese"},
                         {"transform", Parts::Transform(offsets[i])}});
        low = Vector3::Min(low, offsets[i]);
        high = Vector3::Max(high, offsets[i]);
    }
    // Room around the outermost coin centres. CoinCombo2_3 runs from z = -0.72 to 0.72, so its box
    // is 1.44 + 0.44 = 1.88 deep.
    const Vector3 reach(0.22f, 0.22f, 0.22f);
    Json extent = Parts::BoxCollider((low + high) * 0.5f, high - low + reach * 2.0f, true);
    extent["enabled"] = false;
    return {{"name", name}, {"components", {extent, Parts::Component(kind)}}, {"children", coins}};
}

void WriteGroups(const ContentWriter& writer) {
    const float s = GroupSpacing;
    const float y = GroupHeight;
    const std::string folder = "Models/PathObjects";
    // A line of five, the length of a combo's bonus: the group every milestone draws.
    writer.Template(folder,
                    Group("CoinCombo2_3", "CoinCombo2",
                          {{0, y, 2 * s}, {0, y, s}, {0, y, 0}, {0, y, -s}, {0, y, -2 * s}}));
    // Three coins in a line, 0.72 + 0.44 = 1.16 deep.
    writer.Template(folder,
                    Group("CoinCombo1_3", "CoinCombo1", {{0, y, s}, {0, y, 0}, {0, y, -s}}));
    // An arc over a jump.
    writer.Template(
        folder, Group("CoinCombo3_3", "CoinCombo3", {{0, y, s}, {0, y + 0.45f, 0}, {0, y, -s}}));
    // A wedge pointing at the runner.
    writer.Template(folder, Group("CoinCombo4_3", "CoinCombo4",
                                  {{0, y, -s * 0.5f}, {-0.3f, y, s * 0.5f}, {0.3f, y, s * 0.5f}}));
}

}  // namespace

void Coins::Write(const ContentWriter& writer) {
    // Neither call reads the other's files: a group only stores the path of the cheese coin.
    WriteCoins(writer);
    WriteGroups(writer);
}

}  // namespace mm::tools
