#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ObjectDefinition.h"

namespace mm {

class Scene;
class SceneManager;
class TemplateReader;

// A scene written in the template format: {"roots": [object, ...]}, read and checked once and
// built each time the scene is loaded.
class SceneFile {
public:
    explicit SceneFile(std::vector<ObjectDefinition> roots) : _roots(std::move(roots)) {}

    // Reads "Scenes/<name>.json" below the assets root. Throws a LoadError on any fault.
    [[nodiscard]] static std::shared_ptr<const SceneFile> Read(const std::string& name,
                                                               const TemplateReader& reader);
    // Registers the scene file `name` with `scenes`; a broken file is logged and the scene stays
    // unregistered (loading it then logs an error and keeps the current scene). Answers whether
    // it was registered.
    static bool Register(SceneManager& scenes, const std::string& name,
                         const TemplateReader& reader);

    // Adds the roots to `scene`, each with its hooks run.
    void BuildInto(Scene& scene) const;

private:
    std::vector<ObjectDefinition> _roots;
};

}  // namespace mm
