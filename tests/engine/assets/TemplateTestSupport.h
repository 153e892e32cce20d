/*
 * Gives the template and scene file tests a temporary assets folder, a component registry and the
 * stores that read from them. Tests write JSON with Write or WriteJson and then load it through
 * Assets or Folders, which share the folder and the registry. Waypoint holds single, typed and
 * list references for checking links, and Marker is a bare component to search for.
 */
#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/loop/HeadlessRunner.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm::test {

// A component with settings of every reference kind, counting its creation hooks.
class Waypoint : public Component {
public:
    float Speed = 0;
    Ref<Transform> Next;
    Ref<Waypoint> Partner;
    std::vector<Ref<SceneObject>> Stops;
    int Awakened = 0;

protected:
    // Lets tests tell a live instance, which has 1, from a prototype, which stays at 0.
    void Awake() override { ++Awakened; }
};

class Marker : public Component {};

// An assets root in a temporary folder with a registry of the test components.
class TemplateFixture {
public:
    TemplateFixture() {
        Registry.Add<Waypoint>("Waypoint")
            .Setting<float>("speed", [](Waypoint& w, float v) { w.Speed = v; })
            .Setting<Ref<Transform>>("next", [](Waypoint& w, Ref<Transform> t) { w.Next = t; })
            .Setting<Ref<Waypoint>>("partner", [](Waypoint& w, Ref<Waypoint> p) { w.Partner = p; })
            .Setting<std::vector<Ref<SceneObject>>>(
                "stops", [](Waypoint& w, std::vector<Ref<SceneObject>> s) { w.Stops = s; });
        Registry.Add<Marker>("Marker");
    }

    // Creates missing parent folders and replaces an existing file. The stream is a temporary, so
    // the file is flushed and closed when the statement ends and can be read at once.
    void Write(const std::string& relative, const std::string& text) {
        const auto path = Directory.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    void WriteJson(const std::string& relative, const nlohmann::json& json) {
        Write(relative, json.dump());
    }

    // The order matters: Assets takes the path of Directory, and Folders takes Assets and
    // Registry, so each has to be declared after what it uses.
    HeadlessRunner Runner;
    TemporaryDirectory Directory;
    ComponentRegistry Registry;
    AssetStore Assets{Directory.Path()};
    Resources Folders{Assets, Registry};
};

}  // namespace mm::test
