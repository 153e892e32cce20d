/*
 * Registers the labyrinth components and teaches the setting system two more value types. Paths
 * are handled in two phases: Read checks the JSON and keeps the object names as text, then Resolve
 * looks those names up in the build context and makes the LabyrinthObjectPath list that the setter
 * hands to the box. The container type is a plain value, so Read alone gives it. Both
 * specialisations have to stand before the registrations below, because a template must be
 * specialised before its first use.
 */
#include "game/labyrinth/LabyrinthRegistration.h"

#include <string>
#include <vector>

#include "engine/assets/BuildContext.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/SettingValue.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "game/labyrinth/Container.h"
#include "game/labyrinth/LabyrinthBox.h"
#include "game/labyrinth/LabyrinthForrest.h"

namespace mm {

namespace {

// The steering paths of a box as written in its template.
struct PathsSetting {
    // The wrapping struct gives SettingValue a distinct type to be specialised on.
    std::vector<game::LabyrinthObjectPath> Paths;
};

}  // namespace

// "paths": [{"segments": [{"collider": "Walls/Corner", "waypoint1": "Waypoints/A",
// "waypoint2": "Waypoints/B"}, ...]}, ...]; every key of a segment may be left out.
template <>
struct SettingValue<PathsSetting> {
    static constexpr bool IsReference = true;
    struct SegmentPaths {
        std::string Collider;
        std::string Waypoint1;
        std::string Waypoint2;
    };
    using Path = std::vector<std::vector<SegmentPaths>>;

    // Checks the shape only and looks up no object. The path index, counted from 0, goes into the
    // error messages.
    static Path Read(const nlohmann::json& value, ReadContext&) {
        if (!value.is_array()) {
            throw SettingError("expected a list of paths");
        }
        Path paths;
        for (std::size_t i = 0; i < value.size(); ++i) {
            const auto& path = value[i];
            // The order matters: operator[] on a const JSON object needs the key to exist, so
            // contains is asked first. The size test refuses further keys beside "segments", so a
            // misspelt one is an error instead of being ignored.
            if (!path.is_object() || !path.contains("segments") || !path["segments"].is_array() ||
                path.size() != 1) {
                throw SettingError("path " + std::to_string(i) +
                                   ": expected {\"segments\": [...]}");
            }
            // Added before its segments are read, so an empty list still gives a path, one without
            // segments.
            auto& segments = paths.emplace_back();
            for (const auto& segment : path["segments"]) {
                segments.push_back(ReadSegment(segment, i));
            }
        }
        return paths;
    }

    static PathsSetting Resolve(const Path& paths, const BuildContext& context) {
        PathsSetting setting;
        for (const auto& segments : paths) {
            std::vector<game::PathSegment> resolved;
            // The written order is kept, since it becomes the order in which the follower walks
            // the waypoints.
            for (const SegmentPaths& segment : segments) {
                resolved.emplace_back(Find<Collider>(segment.Collider, context),
                                      Find<Transform>(segment.Waypoint1, context),
                                      Find<Transform>(segment.Waypoint2, context));
            }
            // Nothing here builds the collider map, which holds addresses of the path and its
            // segments, so the path can still be moved on to the box.
            setting.Paths.emplace_back(std::move(resolved));
        }
        return setting;
    }

private:
    // A key that is left out leaves its text empty, which Find later turns into an empty
    // reference.
    static SegmentPaths ReadSegment(const nlohmann::json& segment, std::size_t pathIndex) {
        if (!segment.is_object()) {
            throw SettingError("path " + std::to_string(pathIndex) +
                               ": a segment must be an object");
        }
        SegmentPaths paths;
        for (const auto& [key, item] : segment.items()) {
            // Unknown never returns; it is declared with a reference result only so that every
            // branch is a std::string lvalue and target can bind to the chosen field.
            std::string& target = key == "collider"    ? paths.Collider
                                  : key == "waypoint1" ? paths.Waypoint1
                                  : key == "waypoint2" ? paths.Waypoint2
                                                       : Unknown(key, pathIndex);
            target = detail::ReadPath(item);
        }
        return paths;
    }

    [[noreturn]] static std::string& Unknown(const std::string& key, std::size_t pathIndex) {
        throw SettingError("path " + std::to_string(pathIndex) + ": unknown segment key \"" + key +
                           "\" (collider, waypoint1, waypoint2)");
    }

    template <class T>
    static Ref<T> Find(const std::string& path, const BuildContext& context) {
        // An empty text means "not set" and skips the lookup.
        return path.empty() ? Ref<T>() : Ref<T>(detail::ResolveOne<T>(path, context));
    }
};

template <>
struct SettingValue<game::Container::ContainerType> {
    static game::Container::ContainerType Read(const nlohmann::json& value, ReadContext&) {
        using Type = game::Container::ContainerType;
        // The type is asked first because get<std::string>() throws the JSON library's own
        // exception for a value that is not text.
        const std::string name = value.is_string() ? value.get<std::string>() : "";
        // std::pair deduces const char* for each literal, so names of different lengths still
        // share one element type, as the list requires. The match is exact: "coinOnly" is refused.
        for (const auto& [text, type] :
             {std::pair{"None", Type::None}, std::pair{"ObstacleOnly", Type::ObstacleOnly},
              std::pair{"CoinOnly", Type::CoinOnly},
              std::pair{"AllPathObjects", Type::AllPathObjects}}) {
            if (name == text) {
                return type;
            }
        }
        throw SettingError(
            "expected \"None\", \"ObstacleOnly\", \"CoinOnly\" or \"AllPathObjects\"");
    }
};

}  // namespace mm

namespace mm::game {

namespace {

using Materials = std::vector<std::shared_ptr<Material>>;

// The settings that both box kinds share. The builder is returned so that a kind can chain its own
// settings, as the forest box does with "terrain".
template <class Box>
ComponentTypeBuilder<Box> AddBox(ComponentRegistry& registry, std::string typeName) {
    auto builder = registry.Add<Box>(std::move(typeName));
    // The builder's type depends on Box, so the word template is needed for the "<" after Setting
    // to be read as an argument list.
    builder
        .template Setting<Materials>("materials",
                                     [](Box& box, Materials m) { box.Materials = std::move(m); })
        .template Setting<PathsSetting>(
            "paths", [](Box& box, PathsSetting p) { box.SetPaths(std::move(p.Paths)); });
    return builder;
}

}  // namespace

void RegisterLabyrinthComponents(ComponentRegistry& registry) {
    AddBox<LabyrinthBox>(registry, "LabyrinthBox");
    AddBox<LabyrinthForrest>(registry, "LabyrinthForrest")
        .Setting<Ref<SceneObject>>(
            "terrain", [](LabyrinthForrest& box, Ref<SceneObject> t) { box.Terrain = t; });
    // Registered without AddBox, so a container takes neither "materials" nor "paths".
    registry.Add<Container>("Container")
        .Setting<Container::ContainerType>(
            "containerType", [](Container& c, Container::ContainerType t) { c.Type = t; });
}

}  // namespace mm::game
