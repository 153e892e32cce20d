#pragma once

#include <optional>
#include <string>

#include "tools/mousegen/GeneratedFile.h"
#include "tools/scenegen/SceneJson.h"

namespace mm::tools {

// Pieces the generated scenes share.
class SceneParts {
public:
    using Json = SceneJson::Json;

    // "Materials/<name>.json" of the standard shader: `colour`, and `emission` when given.
    static GeneratedFile Material(const std::string& name, const Json& colour,
                                  const std::optional<Json>& emission = std::nullopt);

    // A transform of the given parts; empty ones are left out.
    static Json Transform(const Json& position, const Json& rotation = nullptr,
                          const Json& scale = nullptr);

    // An object showing `mesh` (a primitive or a mesh asset) in `material`; an empty transform
    // is left out.
    static Json MeshObject(const std::string& name, const std::string& mesh,
                           const std::string& material, const Json& transform);

    // The scene's sun and sky, from the shared lighting template: its sun turned by
    // `rotation`, with `light` and `sky` (the settings of its Light and RenderSettings) changed.
    static Json Lighting(const Json& rotation, const Json& light, const Json& sky);

    static GeneratedFile File(const std::string& path, const Json& json);
};

}  // namespace mm::tools
