#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonTemplate.h"
#include "engine/assets/TemplateReader.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderRegistration.h"
#include "game/labyrinth/LabyrinthRegistration.h"
#include "game/run/RunRegistration.h"

namespace mm::test {

// Small labyrinth templates made in code through the real registry and template reader, so
// that they carry the same components and settings as the files under assets/: the labyrinth's
// own and those of the run's coins, obstacles and trap that lie in it.
class LabyrinthTemplates {
public:
    struct ContainerShape {
        float Z;
        float Length;
        std::string Type = "AllPathObjects";
    };

    LabyrinthTemplates() {
        RegisterRenderComponents(_registry);
        RegisterPhysicsComponents(_registry);
        game::RegisterLabyrinthComponents(_registry);
        game::RegisterRunComponents(_registry);
        RegisterRenderAssets(_assets);
    }

    std::shared_ptr<const JsonTemplate> Make(const nlohmann::json& tree) {
        const std::string name = tree.at("name");
        return std::make_shared<JsonTemplate>(name, _reader.ReadTree(tree, name + ".json", name));
    }

    // A box `length` long with its entry trigger near its +z end and the given containers.
    // The name of a mesh asset: a block of `size` centred on the origin.
    std::string Block(const Vector3& size) {
        const std::string name = "Block_" + std::to_string(size.x) + "_" + std::to_string(size.y) +
                                 "_" + std::to_string(size.z);
        auto mesh = std::make_shared<Mesh>(name);
        std::vector<Vector3> corners;
        for (int i = 0; i < 8; ++i) {
            const Vector3 corner(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
            corners.push_back(Vector3::Scale(corner, size));
        }
        mesh->SetData(std::move(corners), {0, 1, 2, 1, 3, 2, 4, 6, 5, 5, 6, 7});
        mesh->RecalculateBounds();
        _assets.Add<Mesh>(name, mesh);
        return name;
    }

    nlohmann::json Box(const std::string& name, float length,
                       const std::vector<ContainerShape>& containers,
                       const std::string& boxType = "LabyrinthBox") {
        nlohmann::json children = nlohmann::json::array();
        for (std::size_t i = 0; i < containers.size(); ++i) {
            children.push_back(Container("Container" + std::to_string(i), containers[i]));
        }
        return {{"name", name},
                {"components",
                 {{{"type", "MeshFilter"}, {"mesh", Block({2, 1, length})}},
                  {{"type", "MeshRenderer"}},
                  {{"type", "BoxCollider"},
                   {"isTrigger", true},
                   {"center", {0, 0.5, 0.4}},
                   {"size", {2, 1, 0.05}}},
                  {{"type", boxType}}}},
                {"children", children}};
    }

    // A container piece centred at z = shape.Z of its box.
    nlohmann::json Container(const std::string& name, const ContainerShape& shape) {
        return {{"name", name},
                {"transform", {{"position", {0, 0, shape.Z}}}},
                {"components",
                 {{{"type", "MeshFilter"}, {"mesh", Block({2, 2, shape.Length})}},
                  {{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {2, 2, shape.Length}}},
                  {{"type", "Container"}, {"containerType", shape.Type}}}}};
    }

    // A path object of `kind` whose own renderer is `depth` deep.
    nlohmann::json PathObject(const std::string& name, const std::string& kind, float depth) {
        return {{"name", name},
                {"components",
                 {{{"type", "MeshFilter"}, {"mesh", Block({0.3f, 0.3f, depth})}},
                  {{"type", "MeshRenderer"}},
                  {{"type", "BoxCollider"}, {"size", {0.3, 0.3, depth}}},
                  {{"type", kind}}}}};
    }

    static nlohmann::json Coin(const std::string& name, const std::string& kind = "CoinBehavior") {
        return {{"name", name},
                {"components",
                 {{{"type", "MeshFilter"}, {"mesh", "Sphere"}},
                  {{"type", "SphereCollider"}, {"isTrigger", true}, {"radius", 0.2}},
                  {{"type", kind}}}}};
    }

    // A bonus group of `coins` cheese coins in a line along z.
    static nlohmann::json CoinGroup(const std::string& name, const std::string& kind, int coins) {
        nlohmann::json children = nlohmann::json::array();
        for (int i = 0; i < coins; ++i) {
            auto coin = Coin("Coin" + std::to_string(i));
            coin["transform"] = {{"position", {0, 0.3, 0.4 * i}}};
            children.push_back(coin);
        }
        return {{"name", name},
                {"components",
                 {{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", {0.5, 0.5, 0.6}}},
                  {{"type", kind}}}},
                {"children", children}};
    }

    // A trap 0.4 deep whose trigger volume stands 0.5 ahead of it in running direction (-z).
    static nlohmann::json MouseTrap(const std::string& name) {
        return {{"name", name},
                {"components",
                 {{{"type", "MouseTrap"},
                   {"extentObject", "Board"},
                   {"triggerColliderObject", "Zone"}}}},
                {"children",
                 {{{"name", "Board"},
                   {"components",
                    {{{"type", "MeshFilter"}, {"mesh", "Box"}}, {{"type", "MeshRenderer"}}}},
                   {"transform", {{"scale", {0.3, 0.05, 0.4}}}}},
                  {{"name", "Zone"},
                   {"transform", {{"position", {0, 0.1, -0.5}}}},
                   {"components", {{{"type", "BoxCollider"}, {"isTrigger", true}}}}}}}};
    }

    ComponentRegistry& Registry() { return _registry; }

private:
    ComponentRegistry _registry;
    AssetStore _assets;
    TemplateReader _reader{_registry, _assets};
};

}  // namespace mm::test
