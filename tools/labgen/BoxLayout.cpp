/*
 * Turns a list of corridor legs into the plan of one box: centre line, floor cells, containers,
 * walls, corners and bends. The constructor does all the work and the const members only read the
 * results. It builds the points, centres them on z, makes the corners, walks the legs to add
 * containers and side walls, and adds the bends last. The order matters, because the side walls
 * write their names into corners that must already exist, and all pieces are placed from the
 * centred points.
 */
#include "tools/labgen/BoxLayout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mm::tools {

namespace {

constexpr float HalfWidth = BoxLayout::CorridorWidth * 0.5f;

// The corridor's side `side` (+1 or -1) of a leg running along `direction`.
Vector3 SideNormal(const Vector3& direction, float side) {
    // For a leg running south, (0, 0, -1), side +1 gives (1, 0, 0), the east side. This sign
    // decides which wall gets the A in its name.
    return Vector3(-direction.z, 0, direction.x) * side;
}

float Along(const Vector3& v, const Vector3& direction) {
    return Vector3::Dot(v, direction);
}

}  // namespace

BoxLayout::BoxLayout(std::vector<Leg> legs) : _legs(std::move(legs)) {
    // The emptiness test comes first because front and back must not be called on an empty list.
    if (_legs.empty() || _legs.front().Direction != Leg::Heading::South ||
        _legs.back().Direction != Leg::Heading::South) {
        throw std::invalid_argument("BoxLayout: a box starts and ends running south");
    }
    _points.push_back({0, 0, 0});
    for (std::size_t i = 0; i < _legs.size(); ++i) {
        // Exactly one of two neighbouring legs must run south, so a repeated south is refused, and
        // so is an east followed by a west.
        if (i > 0 && (_legs[i].Direction == Leg::Heading::South) ==
                         (_legs[i - 1].Direction == Leg::Heading::South)) {
            throw std::invalid_argument("BoxLayout: legs must turn by 90 degrees at each corner");
        }
        _directions.push_back(DirectionOf(_legs[i].Direction));
        _points.push_back(_points.back() + _directions.back() * _legs[i].Length);
        if (_legs[i].Direction == Leg::Heading::South) {
            _length += _legs[i].Length;
        }
    }
    if (std::abs(_points.back().x) > 1e-4f) {
        throw std::invalid_argument("BoxLayout: the box must end on the axis it starts on");
    }
    // Up to here the run goes from z = 0 down to -L. The shift puts a run of 28.75 between 14.375
    // and -14.375. The x limits reach the outer faces of the walls, 1 + 0.3 beyond the outermost
    // points.
    for (Vector3& point : _points) {
        point.z += _length * 0.5f;
        _minX = std::min(_minX, point.x - HalfWidth - WallThickness);
        _maxX = std::max(_maxX, point.x + HalfWidth + WallThickness);
    }
    // The corner at _points[k] is stored as _corners[k - 1]. Both waypoints lie 2 from its centre;
    // the wall names stay empty until AddSideWalls and AddBend fill them in.
    for (std::size_t k = 1; k + 1 < _points.size(); ++k) {
        const Vector3 before = _points[k] - _directions[k - 1] * (HalfWidth + 1.0f);
        const Vector3 after = _points[k] + _directions[k] * CorridorWidth;
        _corners.push_back({"Corner" + std::to_string(k), before, after, "", "", ""});
        _floor.push_back({_points[k], {CorridorWidth, 0, CorridorWidth}, true});
    }
    for (std::size_t k = 0; k < _legs.size(); ++k) {
        // After a corner the first 2 units stay free, and before the next one the last 1.56, so a
        // leg of 7.96 between two corners has 4.4 left.
        const float start = k > 0 ? HalfWidth + CornerGap : 0.0f;
        // A leg that ends in a corner keeps its path objects clear of the bend.
        const float end = _legs[k].Length -
                          (k + 1 < _legs.size() ? HalfWidth + (BendDepth - CorridorWidth) : 0.0f);
        // The corner goes in before its leg, so that the container numbers follow the run.
        if (k > 0) {
            AddCornerContainer(k);
        }
        AddLegContainers(k, start, end);
        AddSideWalls(k, 1.0f);
        AddSideWalls(k, -1.0f);
    }
    for (std::size_t k = 0; k < _corners.size(); ++k) {
        AddBend(_corners[k], k + 1);
    }
}

std::vector<Leg> BoxLayout::Mirrored(std::vector<Leg> legs) {
    for (Leg& leg : legs) {
        if (leg.Direction != Leg::Heading::South) {
            leg.Direction =
                leg.Direction == Leg::Heading::East ? Leg::Heading::West : Leg::Heading::East;
        }
    }
    return legs;
}

Vector3 BoxLayout::DirectionOf(Leg::Heading heading) {
    switch (heading) {
        case Leg::Heading::East:
            return Vector3::right();
        case Leg::Heading::West:
            return Vector3::left();
        case Leg::Heading::South:
            break;
    }
    return Vector3::back();
}

float BoxLayout::YawOf(const Vector3& d) {
    const float yaw = std::atan2(-d.x, -d.z) * 57.29578f;
    // Turns a negative zero into a plain one. South has yaw 0, east -90 and west 90.
    return yaw == 0.0f ? 0.0f : yaw;
}

// The corner square holds no path objects. Entering it turns the run by most of the corner, so
// that the mouse, whose heading follows slowly, starts turning early; entering the next leg
// turns it by the rest. A container's axis has no direction, so a turn by the whole quarter
// would be as much left as right.
void BoxLayout::AddCornerContainer(std::size_t leg) {
    // A turn from south to east gives the corner a yaw of -80, and the next leg has -90.
    const float turn = CornerContainerTurn / 57.29578f;
    const Vector3 heading =
        _directions[leg - 1] * std::cos(turn) + _directions[leg] * std::sin(turn);
    _containers.push_back({"Container" + std::to_string(_containers.size() + 1), _points[leg],
                           YawOf(heading), CorridorWidth, false});
}

void BoxLayout::AddLegContainers(std::size_t leg, float start, float end) {
    const float straight = end - start;
    // A leg with nothing left between its corners gets neither a container nor a floor cell.
    if (straight <= 0.01f) {
        return;
    }
    const Vector3& d = _directions[leg];
    const bool slotted = straight >= MinSlottedLength;
    // Rounding up keeps a piece within the maximum: a stretch of 12.36 becomes two of 6.18. A
    // stretch too short for slots stays in one piece.
    const int count = slotted ? static_cast<int>(std::ceil(straight / MaxContainerLength)) : 1;
    const float piece = straight / static_cast<float>(count);
    for (int j = 0; j < count; ++j) {
        const Vector3 centre = _points[leg] + d * (start + (static_cast<float>(j) + 0.5f) * piece);
        _floor.push_back({centre,
                          Vector3(std::abs(d.x) * piece + std::abs(d.z) * CorridorWidth, 0,
                                  std::abs(d.z) * piece + std::abs(d.x) * CorridorWidth),
                          false});
        _containers.push_back({"Container" + std::to_string(_containers.size() + 1), centre,
                               YawOf(d), piece, slotted});
    }
}

// Builds the wall on one side of a leg in up to three pieces: the front wall of the corner behind
// it, a plain middle, and the side wall of the corner ahead. Adding the neighbouring leg's normal
// moves an end by half a width, past an outer corner or short of an inner one. For south then
// east, side B is the outer one and ends 1 beyond the corner's centre, while side A ends 1 before
// it.
void BoxLayout::AddSideWalls(std::size_t leg, float side) {
    const Vector3& d = _directions[leg];
    const Vector3 n = SideNormal(d, side);
    const bool first = leg == 0;
    const bool last = leg + 1 == _legs.size();
    Vector3 start = _points[leg] + n * HalfWidth;
    Vector3 end = _points[leg + 1] + n * HalfWidth;
    bool outerStart = false;
    bool outerEnd = false;
    if (!first) {
        const Vector3 previous = SideNormal(_directions[leg - 1], side);
        start = start + previous * HalfWidth;
        outerStart = Vector3::Dot(d, previous) < 0;
    }
    if (!last) {
        end = end + SideNormal(_directions[leg + 1], side) * HalfWidth;
        outerEnd = Vector3::Dot(_directions[leg + 1], n) < 0;
    }
    if (outerStart) {
        // Closes the square at the outer corner.
        start = start - d * WallThickness;
    }
    // On a side that is inner at both ends, a leg of length L leaves only L - 2 of wall, so there
    // may be nothing to build.
    if (Along(end - start, d) <= 1e-3f) {
        return;
    }
    const std::string sideName = side > 0 ? "A" : "B";
    Vector3 from = start;
    Vector3 to = end;
    if (outerStart) {
        Corner& corner = _corners[leg - 1];
        corner.FrontWall = corner.Name + "Front";
        // Spans the corner square and the closing bit, 2 + 0.3.
        from = start + d * (CorridorWidth + WallThickness);
        AddWallPiece(corner.FrontWall, start, from, n);
    }
    if (outerEnd) {
        Corner& corner = _corners[leg];
        corner.SideWall = corner.Name + "Side";
        to = end - d * CorridorWidth;
        AddWallPiece(corner.SideWall, to, end, n);
    }
    // A leg of exactly 2 has no middle piece and is allowed; on a shorter one the corner pieces
    // would overlap.
    if (Along(to - from, d) < -1e-3f) {
        throw std::invalid_argument("BoxLayout: leg " + std::to_string(leg) +
                                    " is too short for the walls of its corners");
    }
    if (Along(to - from, d) > 1e-3f) {
        AddWallPiece("Leg" + std::to_string(leg + 1) + sideName, from, to, n);
    }
}

// The two points lie on the wall's corridor face, so the centre moves out by half the thickness
// and the corridor keeps its full width. A southward piece 2 long with outward (-1, 0, 0) gets the
// size 0.3 by 2.
void BoxLayout::AddWallPiece(const std::string& name, const Vector3& from, const Vector3& to,
                             const Vector3& outward) {
    const Vector3 span = to - from;
    const Vector3 size(std::abs(span.x) + std::abs(outward.x) * WallThickness, 0,
                       std::abs(span.z) + std::abs(outward.z) * WallThickness);
    _walls.push_back({name, (from + to) * 0.5f + outward * (WallThickness * 0.5f), size, -outward});
}

// From the outer side wall, BendDepth before the front wall, to where the front wall meets the
// far wall of the next leg.
void BoxLayout::AddBend(Corner& corner, std::size_t k) {
    const Vector3& in = _directions[k - 1];
    const Vector3& out = _directions[k];
    // The line covers 2 along the new direction and 2.56 along the old one, so it is about 3.25
    // long; with the reach at both ends the wall measures about 3.85.
    const Vector3 from = _points[k] - out * HalfWidth + in * (HalfWidth - BendDepth);
    const Vector3 to = _points[k] + out * HalfWidth + in * HalfWidth;
    const Vector3 along = (to - from).normalized();
    Vector3 outward(along.z, 0, -along.x);
    // The first guess points out of the corner when south turns east, but into it when south turns
    // west, so it is checked against in - out.
    if (Vector3::Dot(outward, in - out) < 0) {
        outward = outward * -1.0f;
    }
    corner.BendWall = corner.Name + "Bend";
    // Long enough to reach into the walls at both ends.
    const float length = (to - from).magnitude() + 2 * WallThickness;
    _walls.push_back({corner.BendWall,
                      (from + to) * 0.5f + outward * (WallThickness * 0.5f),
                      {WallThickness, 0, length},
                      outward * -1.0f,
                      std::atan2(along.x, along.z) * 57.29578f});
}

float BoxLayout::DistanceFromCentreline(const Vector3& point) const {
    float best = 1e9f;
    const Vector3 flat(point.x, 0, point.z);
    for (std::size_t i = 0; i + 1 < _points.size(); ++i) {
        const Vector3 a = _points[i];
        const Vector3 ab = _points[i + 1] - a;
        // The clamp keeps the nearest point on the leg itself and not on its endless line.
        const float t = std::clamp(Vector3::Dot(flat - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f);
        best = std::min(best, (a + ab * t - flat).magnitude());
    }
    return best;
}

}  // namespace mm::tools
