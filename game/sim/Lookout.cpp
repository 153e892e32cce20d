#include "game/sim/Lookout.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "game/collidables/CoinBehavior.h"
#include "game/labyrinth/Container.h"
#include "game/labyrinth/LabyrinthBox.h"
#include "game/labyrinth/LabyrinthBuilder.h"
#include "game/labyrinth/Obstacle.h"
#include "game/labyrinth/PathObject.h"
#include "game/run/CoinInvincible.h"
#include "game/run/CoinMultiplier.h"
#include "game/run/CoinSlowMotion.h"
#include "game/run/MouseTrap.h"
#include "game/run/Player.h"
#include "game/run/RunController.h"

namespace mm::game {

namespace {

// A container whose axis is this close to the heading (the cosine) lies in the stretch.
constexpr float InLine = 0.9f;
// Containers of one stretch follow one another this closely (their middles about a container's
// length apart), and their middles this close to one line.
constexpr float NextContainer = 7.0f;
constexpr float SameLine = 0.3f;
constexpr float HalfCorridor = 1.0f;
// The mouse's own container may lie this far behind it.
constexpr float Behind = 2.0f;
constexpr float CoinRadius = 0.28f;
constexpr float SlowestSpeed = 0.5f;

Sighting::Kind KindOf(const CoinBehavior& coin) {
    if (dynamic_cast<const CoinMultiplier*>(&coin) != nullptr) {
        return Sighting::Kind::MultiplierCoin;
    }
    if (dynamic_cast<const CoinInvincible*>(&coin) != nullptr) {
        return Sighting::Kind::InvincibleCoin;
    }
    if (dynamic_cast<const CoinSlowMotion*>(&coin) != nullptr) {
        return Sighting::Kind::SlowMotionCoin;
    }
    return Sighting::Kind::Cheese;
}

// The half extents of a box aligned with the world's axes, along a direction on the floor.
float HalfAlong(const Vector3& extents, const Vector3& direction) {
    return std::abs(direction.x) * extents.x + std::abs(direction.z) * extents.z;
}

}  // namespace

std::optional<Lookout::View> Lookout::Look(const RunController& run, float range, float floor) {
    if (!run.Running()) {
        return std::nullopt;
    }
    const Player& mouse = run.GetPlayer();
    Frame frame{mouse.GetTransform().Position(), mouse.Rotation * Vector3{0, 0, -1},
                // The side a right pulse turns the mouse towards.
                mouse.Rotation * Vector3{-1, 0, 0}, floor};
    View view;
    const Vector3 facing = mouse.GetTransform().Rotation() * Vector3{0, 0, -1};
    view.Mouse.Heading = Vector3::Dot(facing, frame.Right);
    const Rigidbody* body = mouse.GetSceneObject().GetComponent<Rigidbody>();
    view.Mouse.Speed =
        std::max(body != nullptr ? Vector3::Dot(body->Velocity(), frame.Forward) : mouse.Speed,
                 SlowestSpeed);
    const std::vector<const Container*> containers = stretch(run, frame);
    if (!containers.empty()) {
        view.CorridorSide =
            Vector3::Dot(containers.front()->GetTransform().Position() - frame.Origin, frame.Right);
    }
    for (const Container* container : containers) {
        addCoins(*container, frame, view.Things);
        addObstacles(*container, frame, view.Things);
    }
    std::erase_if(view.Things, [range](const Sighting& thing) {
        return thing.Ahead - thing.HalfDepth > range || thing.Ahead + thing.HalfDepth < -Behind;
    });
    return view;
}

// From the mouse's container on, as long as the next one follows in line.
std::vector<const Container*> Lookout::stretch(const RunController& run, const Frame& frame) {
    struct InLineContainer {
        const Container* Of;
        float Ahead;
        float Side;
    };
    std::vector<InLineContainer> inLine;
    for (const auto& box : run.Builder().LabyrinthBoxes()) {
        if (!box) {
            continue;
        }
        for (const Ref<Container>& container : box->Containers()) {
            if (!container || std::abs(Vector3::Dot(container->GetTransform().Forward(),
                                                    frame.Forward)) < InLine) {
                continue;
            }
            const Vector3 offset = container->GetTransform().Position() - frame.Origin;
            inLine.push_back({container.Get(), Vector3::Dot(offset, frame.Forward),
                              Vector3::Dot(offset, frame.Right)});
        }
    }
    std::sort(inLine.begin(), inLine.end(),
              [](const InLineContainer& a, const InLineContainer& b) { return a.Ahead < b.Ahead; });
    // The mouse's own, or the one just behind it.
    const auto own = std::find_if(inLine.begin(), inLine.end(), [](const InLineContainer& c) {
        return std::abs(c.Ahead) < NextContainer && std::abs(c.Side) < HalfCorridor;
    });
    std::vector<const Container*> stretch;
    if (own == inLine.end()) {
        return stretch;
    }
    const InLineContainer* last = &*own;
    stretch.push_back(own->Of);
    for (auto next = own + 1; next != inLine.end(); ++next) {
        if (next->Ahead - last->Ahead > NextContainer) {
            break;
        }
        if (std::abs(next->Side - last->Side) < SameLine) {
            stretch.push_back(next->Of);
            last = &*next;
        }
    }
    return stretch;
}

void Lookout::addCoins(const Container& container, const Frame& frame,
                       std::vector<Sighting>& things) {
    for (PathObject* pathObject : container.GetPathObjects()) {
        for (CoinBehavior* coin :
             pathObject->GetSceneObject().GetComponentsInChildren<CoinBehavior>()) {
            if (coin->Triggered()) {
                continue;
            }
            const Vector3 offset = coin->GetTransform().Position() - frame.Origin;
            const float height = coin->GetTransform().Position().y - frame.Floor;
            things.push_back({KindOf(*coin), reinterpret_cast<std::uintptr_t>(coin),
                              Vector3::Dot(offset, frame.Forward),
                              Vector3::Dot(offset, frame.Right), height - CoinRadius,
                              height + CoinRadius, CoinRadius, CoinRadius});
        }
    }
}

// Each solid collider of an obstacle is a box of its own; a trap is the volume that snaps it.
void Lookout::addObstacles(const Container& container, const Frame& frame,
                           std::vector<Sighting>& things) {
    for (Obstacle* obstacle : container.GetPathObjects<Obstacle>()) {
        const bool trap = dynamic_cast<MouseTrap*>(obstacle) != nullptr;
        for (const Collider* collider :
             obstacle->GetSceneObject().GetComponentsInChildren<Collider>()) {
            // A coin on top of an obstacle has a trigger of its own.
            if (collider->IsTrigger() != trap ||
                collider->GetSceneObject().GetComponent<CoinBehavior>() != nullptr) {
                continue;
            }
            const Bounds bounds = collider->Bounds();
            const Vector3 offset = bounds.center - frame.Origin;
            things.push_back(
                {trap ? Sighting::Kind::Trap : Sighting::Kind::Obstacle,
                 reinterpret_cast<std::uintptr_t>(collider), Vector3::Dot(offset, frame.Forward),
                 Vector3::Dot(offset, frame.Right), bounds.min().y - frame.Floor,
                 bounds.max().y - frame.Floor, HalfAlong(bounds.extents, frame.Forward),
                 HalfAlong(bounds.extents, frame.Right)});
        }
    }
}

}  // namespace mm::game
