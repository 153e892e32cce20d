/*
 * Generates the labyrinth's box templates with their meshes and materials, in a forest and a
 * cardboard style. Write goes through the shapes from Boxes, turns the legs of each into a
 * BoxLayout and hands it to BoxTemplate, which writes the meshes and returns the JSON tree that
 * names them. Meshes, colliders, containers and waypoints come from that one layout, so they fit
 * each other. Paths refers to walls and waypoints by node path, so the node names must agree
 * between the functions. A seed for each box varies its colours and planting.
 */
#include "tools/labgen/LabyrinthBoxes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/labgen/BoxLayout.h"
#include "tools/labgen/ContentWriter.h"
#include "tools/labgen/MeshData.h"
#include "tools/labgen/Noise.h"
#include "tools/labgen/TemplateParts.h"

namespace mm::tools {

namespace {

constexpr const char* Folder = "Models/LabyrinthObjects";
constexpr float Height = LabyrinthBoxes::WallHeight;
constexpr float HalfWidth = BoxLayout::CorridorWidth * 0.5f;

using Heading = Leg::Heading;

std::vector<Leg> Straight() {
    return {{Heading::South, LabyrinthBoxes::BoxLength}};
}

// Legs just long enough for one slotted container: one between two corners, one between a box
// end and a corner.
constexpr float Margin = 0.05f;
// Comes to 7.96. The leg's container starts 2 after the first corner and stops 1.56 before the
// second, which leaves 4.4, just over the 4.35 that slots need.
constexpr float Jog =
    BoxLayout::MinSlottedLength + BoxLayout::BendDepth + BoxLayout::CornerGap + Margin;
// Comes to 6.4. The same length serves as first and last leg, so the larger loss counts: a first
// leg gives up 1.56 at its end and keeps 4.84, a last leg gives up 2 at its start and keeps 4.4.
constexpr float EndLeg =
    BoxLayout::MinSlottedLength + HalfWidth +
    std::max(BoxLayout::BendDepth - BoxLayout::CorridorWidth, BoxLayout::CornerGap) + Margin;

// Out to one side and back: four corners.
std::vector<Leg> Bump() {
    // The southward legs add up to 28.75, and the two jogs must be equal to bring the corridor
    // back to the axis.
    return {{Heading::South, 7.5f},
            {Heading::East, Jog},
            {Heading::South, 13.75f},
            {Heading::West, Jog},
            {Heading::South, 7.5f}};
}

// Out to one side, across the axis to the other and back: six corners.
std::vector<Leg> Cross() {
    // Two end legs and two middle legs together make up the box length, so a change to EndLeg is
    // absorbed here.
    const float middle = LabyrinthBoxes::BoxLength * 0.5f - EndLeg;
    return {{Heading::South, EndLeg}, {Heading::East, Jog},     {Heading::South, middle},
            {Heading::West, 2 * Jog}, {Heading::South, middle}, {Heading::East, Jog},
            {Heading::South, EndLeg}};
}

// Across the axis twice: eight corners.
std::vector<Leg> DoubleCross() {
    const float end = 2.5f;
    // The three long legs share what the ends leave. The ends are too short for slots: of 2.5
    // units the first keeps 0.94 and the last 0.5, so their containers stay empty.
    const float along = (LabyrinthBoxes::BoxLength - 2 * end) / 3.0f;
    return {{Heading::South, end},    {Heading::East, Jog},    {Heading::South, along},
            {Heading::West, 2 * Jog}, {Heading::South, along}, {Heading::East, 2 * Jog},
            {Heading::South, along},  {Heading::West, Jog},    {Heading::South, end}};
}

// What a box's slotted containers hold: obstacles and coins as the layout says, or coins only
// but in the middle of the box. Coin-only legs let a combo run on: they are what makes the
// crossing boxes of the later levels score more than the straight ones of the first.
enum class Filling { Layout, CoinsButMiddle };

struct BoxShape {
    std::string Name;
    std::vector<Leg> Legs;
    bool Forest;
    Filling Fill = Filling::Layout;
};

// The name is used for the template file and as the prefix of the mesh files, so it must be unique
// or one box would overwrite another. The position in the list decides the seed: a box put in the
// middle changes the look of those after it.
std::vector<BoxShape> Boxes() {
    return {
        {"Forrest_00_1", Straight(), true},
        {"Forrest_00_2", Straight(), true},
        {"Forrest_0a_1", Bump(), true},
        {"Forrest_0a_2", BoxLayout::Mirrored(Bump()), true},
        {"Forrest_1a_1", Cross(), true, Filling::CoinsButMiddle},
        {"Forrest_1a_2", BoxLayout::Mirrored(Cross()), true, Filling::CoinsButMiddle},
        {"Forrest_2a_1", DoubleCross(), true, Filling::CoinsButMiddle},
        {"Forrest_2a_2", BoxLayout::Mirrored(DoubleCross()), true, Filling::CoinsButMiddle},
        {"Box_0", Straight(), false},
        {"Box_1a_1", Bump(), false, Filling::CoinsButMiddle},
        {"Box_1a_2", BoxLayout::Mirrored(Bump()), false, Filling::CoinsButMiddle},
        {"Box_1b", Cross(), false, Filling::CoinsButMiddle},
        {"Box_1c", BoxLayout::Mirrored(DoubleCross()), false, Filling::CoinsButMiddle},
    };
}

// Blends the colours linearly, from a at t = 0 to b at t = 1. The result is opaque whatever the
// alphas of the two.
Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// A yaw of 0 and a scale of one are left out of the JSON. The exact test on yaw works because
// YawOf gives a plain 0 for a container running south, and walls other than bends keep their
// default of 0.
Json Transform(const Vector3& position, float yaw = 0, const Vector3& scale = Vector3::one()) {
    Json transform = {{"position", ToJson(position)}};
    if (yaw != 0) {
        transform["rotation"] = ToJson(Vector3(0, yaw, 0));
    }
    if (scale != Vector3::one()) {
        transform["scale"] = ToJson(scale);
    }
    return transform;
}

Json Rendered(const std::string& mesh, const std::string& material) {
    return Json::array({{{"type", "MeshFilter"}, {"mesh", mesh}},
                        {{"type", "MeshRenderer"}, {"materials", {material}}}});
}

Json KinematicBody() {
    return {{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}};
}

bool Across(const BoxLayout::Container& container) {
    // Sideways legs have a yaw of -90 or 90. Corner containers have 80 or 10 to either side and do
    // not count as across, but they have no slots, which both callers test first.
    return std::abs(std::abs(container.Yaw) - 90.0f) < 1.0f;
}

// With coin-only legs, only the slotted stretches along the axis nearest the box's middle keep
// the layout's obstacles: one place per box where a combo meets them.
float ObstacleReach(const BoxLayout& layout) {
    float nearest = LabyrinthBoxes::BoxLength;
    for (const BoxLayout::Container& container : layout.Containers()) {
        if (container.Slotted && !Across(container)) {
            nearest = std::min(nearest, std::abs(container.Centre.z));
        }
    }
    // The half unit lets a pair around the middle through even when it is not quite centred. In
    // Bump the middle leg's containers lie at z = 2.33 and -2.77; the nearer one gives a reach of
    // 2.83, so both keep their obstacles.
    return nearest + 0.5f;
}

const char* ContainerType(const BoxLayout::Container& container, Filling fill, float reach) {
    // Missing slots win over the filling, so corners and short stretches are empty in both kinds
    // of box.
    if (!container.Slotted) {
        return "None";
    }
    if (fill == Filling::Layout || (!Across(container) && std::abs(container.Centre.z) < reach)) {
        return "AllPathObjects";
    }
    return "CoinOnly";
}

// Each container reports to itself: its own body keeps its trigger out of the box's.
Json ContainerObject(const BoxLayout::Container& container, const char* type) {
    // The collider is 1 long in its own frame, and the z scale stretches it to the container's
    // length. Width and height are given in full, as their scale stays 1.
    return {{"name", container.Name},
            {"transform", Transform(container.Centre, container.Yaw, {1, 1, container.Length})},
            {"components",
             {{{"type", "MeshFilter"}, {"mesh", "Box"}},
              KinematicBody(),
              {{"type", "BoxCollider"},
               {"isTrigger", true},
               {"collisionMask", TemplateParts::MouseGroup},
               {"center", ToJson(Vector3(0, Height * 0.5f, 0))},
               {"size", ToJson(Vector3(BoxLayout::CorridorWidth, Height, 1))}},
              {{"type", "Container"}, {"containerType", type}}}}};
}

// Gives each wall of the layout a collider node of its own under the wall's name, by which Paths
// finds it. The layout's centres lie on the floor, so the collider is raised by half its height;
// the size is in the wall's own frame and the transform turns it.
Json WallColliders(const BoxLayout& layout) {
    Json walls = Json::array();
    for (const BoxLayout::Wall& wall : layout.Walls()) {
        walls.push_back({{"name", wall.Name},
                         {"transform", Transform(wall.Centre, wall.Yaw)},
                         {"components",
                          {{{"type", "BoxCollider"},
                            {"center", ToJson(Vector3(0, Height * 0.5f, 0))},
                            {"size", ToJson(Vector3(wall.Size.x, Height, wall.Size.z))}}}}});
    }
    return walls;
}

// Makes one path for each corner with three segments, for the bend, the side wall and the front
// wall. All three lead between the same two waypoints, so it does not matter which of the walls is
// touched. The wall names must have been filled in by the layout.
Json Paths(const BoxLayout& layout) {
    Json paths = Json::array();
    for (const BoxLayout::Corner& corner : layout.Corners()) {
        const std::string before = "Waypoints/" + corner.Name + "Before";
        const std::string after = "Waypoints/" + corner.Name + "After";
        Json segments = Json::array();
        for (const std::string& wall : {corner.BendWall, corner.SideWall, corner.FrontWall}) {
            segments.push_back(
                {{"collider", "Walls/" + wall}, {"waypoint1", before}, {"waypoint2", after}});
        }
        paths.push_back({{"segments", segments}});
    }
    return paths;
}

// The names must match those built in Paths, corner name plus Before or After.
Json Waypoints(const BoxLayout& layout) {
    Json points = Json::array();
    for (const BoxLayout::Corner& corner : layout.Corners()) {
        points.push_back(
            {{"name", corner.Name + "Before"}, {"transform", Transform(corner.Before)}});
        points.push_back({{"name", corner.Name + "After"}, {"transform", Transform(corner.After)}});
    }
    return {{"name", "Waypoints"}, {"children", points}};
}

// The ground reaches 5 beyond the outer faces of the walls, which leaves room for the trees.
// Meshes, planting and the floor collider all use these two limits.
float GroundMinX(const BoxLayout& layout) {
    return layout.MinX() - 5.0f;
}
float GroundMaxX(const BoxLayout& layout) {
    return layout.MaxX() + 5.0f;
}

// The corridor's floor: one box per cell, `inset` narrower than the corridor on each side.
MeshData CorridorFloor(const BoxLayout& layout, float inset, float top, const Color& light,
                       const Color& dark, std::uint32_t seed) {
    MeshData floor;
    int index = 0;
    for (const BoxLayout::Cell& cell : layout.Floor()) {
        // Straight cells keep their full length, so the floor reaches both ends of the box;
        // corners are a little clearing of the full width.
        const bool alongZ = cell.Size.z > cell.Size.x;
        // Only straight cells are narrowed. With an inset of 0.3 a corridor 2 wide gets a trail
        // 1.4 wide.
        const float across = cell.Corner ? 0.0f : inset;
        const Vector3 size(alongZ ? cell.Size.x - 2 * across : cell.Size.x, top + 0.02f,
                           alongZ ? cell.Size.z : cell.Size.z - 2 * across);
        // The box reaches from 0.02 below the ground up to `top`, so its underside does not lie in
        // the plane of the ground.
        floor.AddBox(cell.Centre + Vector3(0, top * 0.5f - 0.01f, 0), size,
                     Mix(light, dark, Noise(index++, 0, seed)));
    }
    return floor;
}

// ---- forest: a trail through grass between hedges, trees behind them ----

const Color GrassLight{0.42f, 0.66f, 0.26f};
const Color GrassDark{0.24f, 0.47f, 0.16f};
const Color HedgeLight{0.2f, 0.5f, 0.17f};
const Color HedgeDark{0.08f, 0.3f, 0.1f};
const Color Bark{0.38f, 0.25f, 0.14f};
constexpr float TuftAcross = BoxLayout::WallThickness;

MeshData Grass(const BoxLayout& layout, std::uint32_t seed) {
    MeshData grass;
    const float minX = GroundMinX(layout);
    const float maxX = GroundMaxX(layout);
    const float half = layout.Length() * 0.5f;
    // Rounding up keeps the cells at 1.2 or smaller, whatever the width of the box.
    const int columns = static_cast<int>(std::ceil((maxX - minX) / 1.2f));
    const int rows = static_cast<int>(std::ceil(layout.Length() / 1.2f));
    grass.AddGround(minX, maxX, -half, half, columns, rows, [&](float x, float z) {
        // Seamless from box to box: the pattern depends on x only at the box ends.
        const bool end = std::abs(std::abs(z) - half) < 0.01f;
        // The end rows use the fixed seed 7 in place of the box's own, or two neighbours would
        // shade their common edge differently. Positions are rounded to tenths to serve as
        // whole-number inputs.
        const float n = end ? Noise(static_cast<int>(std::round(x * 10)), 0, 7)
                            : Noise(static_cast<int>(std::round(x * 10)),
                                    static_cast<int>(std::round(z * 10)), seed);
        return Mix(GrassLight, GrassDark, n);
    });
    return grass;
}

// Builds a hedge as a plain box that stops 0.25 below the full height, with a row of tufts on top
// and bulging leaves on every second one. Sizes are given in the wall's own frame and turned by
// its rotation, so bends need no special case.
void AddHedge(MeshData& hedges, const BoxLayout::Wall& wall, int index, std::uint32_t seed) {
    const float body = Height - 0.25f;
    hedges.AddBox(wall.Centre + Vector3(0, body * 0.5f, 0), {wall.Size.x, body, wall.Size.z},
                  HedgeDark, wall.Rotation());
    const float length = wall.Length();
    // A wall shorter than 1.1 still gets one tuft. A bend of 3.85 gets three, at -1.28, 0 and 1.28
    // along its axis.
    const int blobs = std::max(1, static_cast<int>(length / 1.1f));
    for (int i = 0; i < blobs; ++i) {
        const float along = -length * 0.5f + length * (static_cast<float>(i) + 0.5f) / blobs;
        const float n = Noise(index, i, seed);
        const Vector3 at = wall.Centre + wall.Axis() * along;
        // The tufts on top keep over the wall: overhanging the corridor they would hide the
        // mouse from a camera following it along the wall.
        const float height = 0.32f + 0.15f * n;
        hedges.AddEllipsoid(
            at + Vector3(0, body + 0.05f * n, 0),
            wall.AlongZ() ? Vector3(TuftAcross, height, 0.65f) : Vector3(0.65f, height, TuftAcross),
            Mix(HedgeLight, HedgeDark, n), wall.Rotation(), 5);
        if (i % 2 != 0) {
            continue;
        }
        // Leaves that bulge towards the corridor.
        hedges.AddEllipsoid(at + wall.Inward * 0.12f + Vector3(0, 0.5f + 1.1f * n, 0),
                            {0.35f, 0.35f, 0.35f}, Mix(HedgeLight, HedgeDark, 1 - n),
                            Quaternion::identity(), 5);
    }
}

// The one value n decides both height and kind, so conifers stay below 4.1 and leafy trees start
// there. The trunk takes up the lower 0.4 of the height and ends inside the crown.
void AddTree(MeshData& trees, const Vector3& at, float n) {
    const float height = 3.2f + 1.8f * n;
    trees.AddCylinder(at + Vector3(0, height * 0.2f, 0), 0.16f, 0.12f, height * 0.4f, Bark,
                      Quaternion::identity(), 5);
    if (n < 0.5f) {
        // Three cones with radii 1.3, 0.95 and 0.6. They sit 0.18 of the height apart but are 0.35
        // of it high, so they overlap without gaps.
        for (int tier = 0; tier < 3; ++tier) {
            const float radius = 1.3f - 0.35f * static_cast<float>(tier);
            trees.AddCylinder(at + Vector3(0, height * (0.45f + 0.18f * tier), 0), radius, 0.05f,
                              height * 0.35f, Mix({0.1f, 0.36f, 0.18f, 1}, HedgeDark, 0.3f * tier),
                              Quaternion::identity(), 7);
        }
    } else {
        trees.AddEllipsoid(at + Vector3(0, height * 0.7f, 0), {1.3f, 1.0f, 1.3f},
                           {0.3f, 0.55f, 0.2f, 1}, Quaternion::identity(), 7);
        trees.AddEllipsoid(at + Vector3(0.5f, height * 0.85f, 0.3f), {0.8f, 0.7f, 0.8f},
                           {0.36f, 0.62f, 0.24f, 1}, Quaternion::identity(), 6);
    }
}

MeshData Trees(const BoxLayout& layout, std::uint32_t seed) {
    MeshData trees;
    const float half = layout.Length() * 0.5f;
    int index = 0;
    for (const BoxLayout::Wall& wall : layout.Walls()) {
        const float length = wall.Length();
        const Vector3 axis = wall.Axis();
        // One tree for each 5 units of wall, the first 1.5 from its start; a wall of 1.5 or less
        // gets none.
        for (float along = -length * 0.5f + 1.5f; along < length * 0.5f; along += 5.0f) {
            const float n = Noise(index++, 3, seed);
            const Vector3 at = wall.Centre + axis * along - wall.Inward * (1.9f + 0.8f * n);
            // Behind one leg's wall may lie the corridor of another, so the distance is taken from
            // the whole centre line. The other tests keep crowns from sticking out over the box
            // ends and the edges of the ground.
            if (layout.DistanceFromCentreline(at) > HalfWidth + 1.9f &&
                std::abs(at.z) < half - 1.3f && at.x > GroundMinX(layout) + 1 &&
                at.x < GroundMaxX(layout) - 1) {
                AddTree(trees, at, n);
            }
        }
    }
    // Flowers in the grass beyond the hedges.
    for (int i = 0; i < 40; ++i) {
        // The inputs 11 and 12 separate the two coordinates from each other, and from the trees,
        // which use 3.
        const Vector3 at(
            GroundMinX(layout) + Noise(i, 11, seed) * (GroundMaxX(layout) - GroundMinX(layout)),
            0.06f, -half + Noise(i, 12, seed) * layout.Length());
        // Outside the corridor's half width of 1, the wall's 0.3 and a further 0.3. Places nearer
        // than that are dropped and not replaced, so a box may have fewer than 40 flowers.
        if (layout.DistanceFromCentreline(at) > HalfWidth + 0.6f) {
            const Color petals = i % 3 == 0   ? Color(0.95f, 0.9f, 0.3f)
                                 : i % 3 == 1 ? Color(0.95f, 0.95f, 0.95f)
                                              : Color(0.8f, 0.35f, 0.6f);
            trees.AddBox(at, {0.16f, 0.08f, 0.16f}, petals);
        }
    }
    return trees;
}

// ---- cardboard: corridors inside a box, brown card walls with tape and printed marks ----

const Color Card{0.72f, 0.53f, 0.33f};
const Color CardDark{0.62f, 0.44f, 0.26f};
const Color Tape{0.86f, 0.8f, 0.62f};
const Color Ink{0.12f, 0.1f, 0.09f};
const Color RedInk{0.75f, 0.15f, 0.1f};

Vector3 Abs(const Vector3& v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

// A mark printed on the face of `wall`: `right` runs along the wall, `up` is up.
void AddPrintedMark(MeshData& mesh, int kind, const Vector3& centre, const BoxLayout::Wall& wall) {
    const Vector3 up = Vector3::up();
    const Vector3 right = wall.Axis();
    const Vector3& face = wall.Inward;
    const Quaternion rotation = wall.Rotation();
    // AddBox takes its size before the rotation, while `right` and `face` are already turned. The
    // inverse brings them back into the wall's frame.
    const Quaternion toWall = Quaternion::Inverse(rotation);
    auto box = [&](float x, float y, float w, float h, const Color& colour) {
        // Abs is needed because an inward direction may be negative, and a size must not be. On an
        // unturned wall along z the mark's width goes to z and its thickness of 0.01 to x.
        const Vector3 size = Abs(toWall * right) * w + up * h + Abs(toWall * face) * 0.01f;
        mesh.AddBox(centre + right * x + up * y, size, colour, rotation);
    };
    auto triangle = [&](float x, float y, float w, float h, const Color& colour) {
        // A box's front lies 0.005 before the mark's centre, so 0.006 puts the triangles just in
        // front of it.
        const Vector3 base = centre + right * x + up * y + face * 0.006f;
        mesh.AddTriangle(base - right * (w * 0.5f), base + up * h, base + right * (w * 0.5f),
                         colour);
    };
    if (kind == 0) {  // "this way up": two arrows
        for (const float x : {-0.18f, 0.18f}) {
            box(x, -0.1f, 0.07f, 0.3f, Ink);
            triangle(x, 0.05f, 0.22f, 0.2f, Ink);
        }
    } else if (kind == 1) {  // "fragile": a glass
        // The negative height turns the triangle over: a bowl with its rim at -0.05 and its tip at
        // -0.3, where the foot is.
        triangle(0, -0.05f, 0.3f, -0.25f, RedInk);
        box(0, -0.18f, 0.04f, 0.2f, RedInk);
        box(0, -0.3f, 0.2f, 0.04f, RedInk);
    } else {  // a shipping label with a bar code
        box(0, 0, 0.5f, 0.34f, {0.93f, 0.92f, 0.88f});
        // Nine bars from -0.2 to 0.2, within the label's half width of 0.25; bars 0, 3 and 6 are
        // the wide ones.
        for (int bar = 0; bar < 9; ++bar) {
            box(-0.2f + 0.05f * bar, -0.04f, bar % 3 == 0 ? 0.03f : 0.015f, 0.18f, Ink);
        }
    }
}

MeshData CardWalls(const BoxLayout& layout, std::uint32_t seed) {
    MeshData walls;
    int index = 0;
    for (const BoxLayout::Wall& wall : layout.Walls()) {
        const float n = Noise(index, 1, seed);
        const Quaternion rotation = wall.Rotation();
        walls.AddBox(wall.Centre + Vector3(0, Height * 0.5f, 0), {wall.Size.x, Height, wall.Size.z},
                     Mix(Card, CardDark, n), rotation);
        // The corrugated edge shows on top.
        walls.AddBox(wall.Centre + Vector3(0, Height + 0.01f, 0),
                     {wall.Size.x * 0.92f + 0.02f, 0.02f, wall.Size.z * 0.92f + 0.02f},
                     Mix(Card, {0.85f, 0.7f, 0.5f, 1}, 0.6f), rotation);
        const float length = wall.Length();
        // Slightly wider than the wall is thick, so the strip stands out by 0.01 on both faces and
        // is not hidden in the card.
        const Vector3 tape = wall.AlongZ()
                                 ? Vector3(BoxLayout::WallThickness + 0.02f, 0.44f, 0.22f)
                                 : Vector3(0.22f, 0.44f, BoxLayout::WallThickness + 0.02f);
        // The strips start 0.6 from one end and stay at least 0.3 from the other. A corner's side
        // wall of 2 gets just one.
        for (float along = -length * 0.5f + 0.6f; along < length * 0.5f - 0.3f; along += 2.7f) {
            // Tape over the top, down both faces.
            const Vector3 at = wall.Centre + wall.Axis() * along;
            walls.AddBox(at + Vector3(0, Height - 0.2f, 0), tape, Tape, rotation);
        }
        // Shorter walls have no room for a mark beside the shift of 0.15 of their length. The
        // 0.006 in front of the face keeps the back of a printed box, 0.005 behind its centre,
        // clear of the card.
        if (length > 1.8f) {
            const Vector3 face =
                wall.Centre + wall.Inward * (BoxLayout::WallThickness * 0.5f + 0.006f);
            // Steps through the three marks from wall to wall, and the seed changes which one
            // comes first. Box_0 has seed 9, so its first wall takes kind 0 if it is long enough.
            AddPrintedMark(walls, (index + static_cast<int>(seed)) % 3,
                           face + Vector3(0, 1.35f + 0.2f * n, 0) + wall.Axis() * (length * 0.15f),
                           wall);
        }
        ++index;
    }
    return walls;
}

MeshData CardFloor(const BoxLayout& layout) {
    MeshData floor;
    const float half = layout.Length() * 0.5f;
    // The colour depends on x alone, so a single row over the whole length is enough.
    floor.AddGround(GroundMinX(layout), GroundMaxX(layout), -half, half,
                    static_cast<int>(std::ceil((GroundMaxX(layout) - GroundMinX(layout)) / 0.6f)),
                    1, [](float x, float) {
                        // The flutes of the card show as faint stripes.
                        return Mix({1, 1, 1, 1}, {0.86f, 0.84f, 0.8f, 1},
                                   std::fmod(std::abs(x) * 1.66f, 1.0f) < 0.5f ? 0.0f : 1.0f);
                    });
    return floor;
}

Json FloorCollider(const BoxLayout& layout) {
    // A box with a bump to one side is not centred on x = 0. For Bump the ground goes from -6.3 to
    // 14.26, which gives a width of 20.56 and a centre at 3.98. The collider's top is at y = 0,
    // the height the layout works in.
    const float width = GroundMaxX(layout) - GroundMinX(layout);
    const float centre = (GroundMaxX(layout) + GroundMinX(layout)) * 0.5f;
    return {{"name", "Floor"},
            {"components",
             {{{"type", "BoxCollider"},
               {"center", ToJson(Vector3(centre, -0.25f, 0))},
               {"size", ToJson(Vector3(width, 0.5f, layout.Length()))}}}}};
}

Json Containers(const BoxLayout& layout, Filling fill) {
    Json containers = Json::array();
    // The reach depends on all containers of the box, so it is found before the first one is given
    // its type.
    const float reach = ObstacleReach(layout);
    for (const BoxLayout::Container& container : layout.Containers()) {
        containers.push_back(ContainerObject(container, ContainerType(container, fill, reach)));
    }
    return {{"name", "Containers"}, {"children", containers}};
}

// Puts one box together and returns its tree; on the way it writes the meshes the tree refers to.
// The root carries the floor mesh, the entry trigger and the box component, while scenery, walls,
// floor collider, containers and waypoints become children.
Json BoxTemplate(const BoxShape& shape, const BoxLayout& layout, const ContentWriter& writer,
                 std::uint32_t seed) {
    // The first one is on the root from the start; the whole list goes into the box component.
    const std::vector<std::string> materials =
        shape.Forest ? std::vector<std::string>{"ForrestPath1", "ForrestPath2", "ForrestPath3"}
                     : std::vector<std::string>{"Card1", "Card2", "Card3"};
    const std::string rootMesh =
        shape.Forest
            ? writer.Mesh(shape.Name + "_Path", CorridorFloor(layout, 0.3f, 0.02f, {1, 1, 1, 1},
                                                              {0.88f, 0.86f, 0.8f, 1}, seed))
            : writer.Mesh(shape.Name + "_Floor", CardFloor(layout));
    Json box = {{"type", shape.Forest ? "LabyrinthForrest" : "LabyrinthBox"},
                {"materials", materials},
                {"paths", Paths(layout)}};
    Json children = Json::array();
    if (shape.Forest) {
        // Names the child added next, and must be set before `box` is copied into the components
        // below.
        box["terrain"] = "Terrain";
        children.push_back(
            {{"name", "Terrain"},
             {"components",
              Rendered(writer.Mesh(shape.Name + "_Grass", Grass(layout, seed)), "ForrestGrass")}});
    }
    Json components = Rendered(rootMesh, materials.front());
    components.push_back(KinematicBody());
    // A thin gate across the corridor, just inside the end at which the run begins (+z). It is
    // part of the root's body, unlike the containers' triggers.
    components.push_back(
        {{"type", "BoxCollider"},
         {"isTrigger", true},
         {"collisionMask", TemplateParts::MouseGroup},
         {"center", ToJson(Vector3(0, Height * 0.5f,
                                   layout.Length() * 0.5f - LabyrinthBoxes::EntryTriggerInset))},
         {"size", ToJson(Vector3(BoxLayout::CorridorWidth, Height, 0.2f))}});
    components.push_back(box);

    MeshData walls;
    if (shape.Forest) {
        // The running index gives the hedges different noise, so they do not repeat the same
        // tufts.
        int index = 0;
        for (const BoxLayout::Wall& wall : layout.Walls()) {
            AddHedge(walls, wall, index++, seed);
        }
    } else {
        walls = CardWalls(layout, seed);
    }
    // One mesh shows all walls, while the colliders stay separate children. Paths relies on the
    // names Walls and Waypoints.
    children.push_back({{"name", "Walls"},
                        {"components", Rendered(writer.Mesh(shape.Name + "_Walls", walls),
                                                shape.Forest ? "ForrestHedge" : "CardWall")},
                        {"children", WallColliders(layout)}});
    if (shape.Forest) {
        children.push_back(
            {{"name", "Trees"},
             {"components",
              Rendered(writer.Mesh(shape.Name + "_Trees", Trees(layout, seed)), "ForrestHedge")}});
    }
    children.push_back(FloorCollider(layout));
    children.push_back(Containers(layout, shape.Fill));
    children.push_back(Waypoints(layout));
    return {{"name", shape.Name}, {"components", components}, {"children", children}};
}

// Grass, hedge and card wall are white because their colours are given to the meshes. The names
// are those BoxTemplate uses, so a renamed material must be changed there too.
void WriteMaterials(const ContentWriter& writer) {
    writer.Material("ForrestPath1", {0.86f, 0.72f, 0.5f});
    writer.Material("ForrestPath2", {0.74f, 0.6f, 0.42f});
    writer.Material("ForrestPath3", {0.78f, 0.74f, 0.5f});
    writer.Material("ForrestGrass", {1, 1, 1});
    writer.Material("ForrestHedge", {1, 1, 1});
    writer.Material("Card1", {0.8f, 0.62f, 0.42f});
    writer.Material("Card2", {0.74f, 0.56f, 0.36f});
    writer.Material("Card3", {0.85f, 0.72f, 0.54f});
    writer.Material("CardWall", {1, 1, 1}, Color(0, 0, 0, 0), 0.1f);
}

}  // namespace

void LabyrinthBoxes::Write(const ContentWriter& writer) {
    WriteMaterials(writer);
    // A container template of its own, with neither body nor trigger. The boxes do not refer to
    // it: they build theirs in ContainerObject.
    writer.Template(Folder, {{"name", "Container"},
                             {"components",
                              {{{"type", "MeshFilter"}, {"mesh", "Box"}},
                               {{"type", "Container"}, {"containerType", "AllPathObjects"}}}},
                             {"transform", Transform(Vector3::zero(), 0, {2, Height, Unit})}});
    // Seeds count up from 1 in list order, so an unchanged list gives the same seeds on each run.
    std::uint32_t seed = 1;
    for (const BoxShape& shape : Boxes()) {
        const BoxLayout layout(shape.Legs);
        writer.Template(Folder, BoxTemplate(shape, layout, writer, seed++));
    }
}

}  // namespace mm::tools
