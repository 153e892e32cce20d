#include "engine/render/MeshAsset.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/ReadContext.h"
#include "engine/assets/SettingValue.h"
#include "engine/core/Matrix4x4.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshPrimitives.h"

namespace mm {

namespace {

// The list under `key` read as V items; empty when the key is absent.
template <class V>
std::vector<V> ReadList(const nlohmann::json& json, const char* key, ReadContext& context) {
    auto found = json.find(key);
    if (found == json.end()) {
        return {};
    }
    try {
        return SettingValue<std::vector<V>>::Read(*found, context);
    } catch (const SettingError& e) {
        context.Fail(key, e.what());
    }
}

template <class V>
V ReadOr(const nlohmann::json& json, const char* key, const std::string& field, V fallback,
         ReadContext& context) {
    auto found = json.find(key);
    if (found == json.end()) {
        return fallback;
    }
    try {
        return SettingValue<V>::Read(*found, context);
    } catch (const SettingError& e) {
        context.Fail(field, e.what());
    }
}

void CheckPerVertex(std::size_t count, std::size_t vertices, const char* key,
                    const ReadContext& context) {
    if (count != 0 && count != vertices) {
        context.Fail(key, "expected one per vertex (" + std::to_string(vertices) + ")");
    }
}

}  // namespace

Mesh MeshAsset::Read(const nlohmann::json& json, const std::string& name, ReadContext& context) {
    if (!json.is_object()) {
        context.Fail("", "expected an object");
    }
    if (json.contains("parts")) {
        if (json.size() != 1) {
            context.Fail("parts", "a mesh of parts holds only \"parts\"");
        }
        return ReadParts(json["parts"], name, context);
    }
    return ReadVertexData(json, name, context);
}

Mesh MeshAsset::ReadVertexData(const nlohmann::json& json, const std::string& name,
                               ReadContext& context) {
    for (const auto& [key, value] : json.items()) {
        if (key != "vertices" && key != "normals" && key != "uvs" && key != "colors" &&
            key != "indices") {
            context.Fail(key, "unknown field");
        }
    }
    auto vertices = ReadList<Vector3>(json, "vertices", context);
    auto normals = ReadList<Vector3>(json, "normals", context);
    auto uvs = ReadList<Vector2>(json, "uvs", context);
    auto colors = ReadList<Color>(json, "colors", context);
    const auto indices = ReadList<int>(json, "indices", context);
    CheckPerVertex(normals.size(), vertices.size(), "normals", context);
    CheckPerVertex(uvs.size(), vertices.size(), "uvs", context);
    CheckPerVertex(colors.size(), vertices.size(), "colors", context);
    if (indices.size() % 3 != 0) {
        context.Fail("indices", "expected three per triangle");
    }
    std::vector<std::uint32_t> triangles;
    triangles.reserve(indices.size());
    for (int index : indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
            context.Fail("indices", "index " + std::to_string(index) + " names no vertex");
        }
        triangles.push_back(static_cast<std::uint32_t>(index));
    }
    Mesh mesh(name);
    mesh.SetData(std::move(vertices), std::move(triangles), std::move(normals), std::move(uvs),
                 std::move(colors));
    return mesh;
}

Mesh MeshAsset::ReadParts(const nlohmann::json& parts, const std::string& name,
                          ReadContext& context) {
    if (!parts.is_array()) {
        context.Fail("parts", "expected a list");
    }
    MeshBuilder builder;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string field = "parts[" + std::to_string(i) + "]";
        const auto& part = parts[i];
        if (!part.is_object()) {
            context.Fail(field, "expected an object");
        }
        for (const auto& [key, value] : part.items()) {
            if (key != "primitive" && key != "position" && key != "rotation" && key != "scale") {
                context.Fail(field + "." + key, "unknown field");
            }
        }
        const auto primitive =
            ReadOr<std::string>(part, "primitive", field + ".primitive", "", context);
        auto shape = MeshPrimitives::ByName(primitive);
        if (!shape) {
            context.Fail(field + ".primitive", "unknown primitive \"" + primitive + "\"");
        }
        const auto placement = Matrix4x4::TRS(
            ReadOr(part, "position", field + ".position", Vector3::zero(), context),
            ReadOr(part, "rotation", field + ".rotation", Quaternion::identity(), context),
            ReadOr(part, "scale", field + ".scale", Vector3::one(), context));
        builder.Add(*shape, placement);
    }
    return builder.Build(name);
}

std::shared_ptr<Mesh> MeshAsset::Load(const std::string& name, AssetStore& assets) {
    if (auto primitive = MeshPrimitives::ByName(name)) {
        return std::make_shared<Mesh>(std::move(*primitive));
    }
    const std::string file = "Meshes/" + name + ".json";
    ReadContext context(file, &assets);
    return std::make_shared<Mesh>(Read(assets.ReadJson(file), name, context));
}

}  // namespace mm
