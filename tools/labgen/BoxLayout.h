#pragma once

#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace mm::tools {

// One straight leg of a box's corridor: its running direction and the distance between the
// corners (or box ends) at its two ends.
struct Leg {
    enum class Heading { South, East, West };
    Heading Direction;
    float Length;
};

// The plan of one labyrinth box, worked out from its legs: the corridor runs from z = +L/2 to
// z = -L/2 on the x = 0 axis (L is the sum of the southward legs) and turns by 90° between legs.
class BoxLayout {
public:
    static constexpr float CorridorWidth = 2.0f;
    static constexpr float WallThickness = 0.3f;
    // Two slots of this depth take every obstacle and coin group of both stages: the milestones'
    // layouts place two path objects in a container.
    static constexpr float MinSlottedLength = 4.35f;
    static constexpr float MaxContainerLength = 7.0f;

    struct Container {
        std::string Name;
        Vector3 Centre;
        float Yaw;
        float Length;
        bool Slotted;
    };
    // How far before a corner's front wall its bend starts on the outer side wall. The bend
    // meets a mouse running straight at 38 degrees, a glancing blow that leads it round the
    // corner: a wall met head-on would only stop it.
    static constexpr float BendDepth = 2.56f;
    // The containers of a leg after a corner start this far beyond the corner square, so that
    // the mouse enters the corner's container first however it cuts the corner.
    static constexpr float CornerGap = 1.0f;
    // Degrees of a corner's quarter turn that its square's container takes.
    static constexpr float CornerContainerTurn = 80.0f;

    struct Wall {
        std::string Name;
        Vector3 Centre;  // on the floor
        Vector3 Size;    // x and z in the wall's own frame; the height is the stage's
        Vector3 Inward;  // towards the corridor
        float Yaw = 0;   // degrees about y; only bends are turned

        bool AlongZ() const { return Size.z > Size.x; }
        float Length() const { return AlongZ() ? Size.z : Size.x; }
        Quaternion Rotation() const { return Quaternion::Euler(0, Yaw, 0); }
        // Along the wall and across it, in the box's frame.
        Vector3 Axis() const {
            return Rotation() * (AlongZ() ? Vector3::forward() : Vector3::right());
        }
        Vector3 Across() const {
            return Rotation() * (AlongZ() ? Vector3::right() : Vector3::forward());
        }
    };
    // The outer walls of a corner, the bend across them and the two waypoints around it.
    struct Corner {
        std::string Name;
        Vector3 Before;
        Vector3 After;
        std::string SideWall;
        std::string FrontWall;
        std::string BendWall;
    };
    struct Cell {
        Vector3 Centre;
        Vector3 Size;
        bool Corner;
    };

    // Throws std::invalid_argument when the legs do not start and end southwards on the axis.
    explicit BoxLayout(std::vector<Leg> legs);

    // The same box with east and west swapped.
    static std::vector<Leg> Mirrored(std::vector<Leg> legs);

    float Length() const { return _length; }
    float MinX() const { return _minX; }
    float MaxX() const { return _maxX; }
    const std::vector<Vector3>& Centreline() const { return _points; }
    const std::vector<Container>& Containers() const { return _containers; }
    const std::vector<Wall>& Walls() const { return _walls; }
    const std::vector<Corner>& Corners() const { return _corners; }
    // The floor of the corridor: the legs' straight parts and the corner squares, not overlapping.
    const std::vector<Cell>& Floor() const { return _floor; }
    // Distance of a point on the floor from the corridor's centre line.
    float DistanceFromCentreline(const Vector3& point) const;

private:
    static Vector3 DirectionOf(Leg::Heading heading);
    // Of a container whose corridor runs along `direction`.
    static float YawOf(const Vector3& direction);
    void AddCornerContainer(std::size_t leg);
    void AddLegContainers(std::size_t leg, float start, float end);
    void AddSideWalls(std::size_t leg, float side);
    void AddWallPiece(const std::string& name, const Vector3& from, const Vector3& to,
                      const Vector3& outward);
    void AddBend(Corner& corner, std::size_t k);

    std::vector<Leg> _legs;
    std::vector<Vector3> _directions;
    std::vector<Vector3> _points;
    float _length = 0;
    float _minX = 0;
    float _maxX = 0;
    std::vector<Container> _containers;
    std::vector<Wall> _walls;
    std::vector<Corner> _corners;
    std::vector<Cell> _floor;
};

}  // namespace mm::tools
