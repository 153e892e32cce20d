/*
 * Turns a scene's JSON into object definitions and builds new object trees from them on demand.
 * Register calls Read, which parses the file and test-builds its roots, then gives the scene
 * manager a callback that runs BuildInto on the scene it is handed. The callback works from the
 * definitions already in memory, so the file is not read again and a later edit to it has no
 * effect on that callback.
 */
#include "engine/assets/SceneFile.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace mm {

std::shared_ptr<const SceneFile> SceneFile::Read(const std::string& name,
                                                 const TemplateReader& reader) {
    const std::string file = "Scenes/" + name + ".json";
    // Until this check passes, the path built above serves only as the file named in errors; no
    // read happens before it.
    if (!AssetStore::IsSafeName(name)) {
        throw LoadError(file, "", "", "\"" + name + "\" is not a valid scene name");
    }
    const auto json = reader.Assets().ReadJson(file);
    if (!json.is_object() || !json.contains("roots") || !json["roots"].is_array()) {
        throw LoadError(file, "", "roots", "expected an object with a list \"roots\"");
    }
    // "roots" is known to be present here, so any other size means there are extra keys.
    if (json.size() != 1) {
        throw LoadError(file, "", "", "a scene file holds only \"roots\"");
    }
    std::vector<ObjectDefinition> roots;
    for (const auto& root : json["roots"]) {
        // The empty default name makes the reader refuse a root that has no "name".
        roots.push_back(reader.ReadTree(root, file, ""));
    }
    auto scene = std::make_shared<const SceneFile>(std::move(roots));
    // Building once checks the references inside each root, as a template's prototype does.
    for (const auto& root : scene->_roots) {
        (void)TemplateBuilder::Build(root);
    }
    return scene;
}

bool SceneFile::Register(SceneManager& scenes, const std::string& name,
                         const TemplateReader& reader) {
    try {
        auto scene = Read(name, reader);
        // The lambda holds its own shared_ptr, which keeps the definitions alive after Register
        // returns.
        scenes.RegisterScene(name, [scene](Scene& target) { scene->BuildInto(target); });
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("SceneFile::Register: ") + e.what());
        return false;
    }
}

void SceneFile::BuildInto(Scene& scene) const {
    for (const auto& root : _roots) {
        scene.AddRoot(TemplateBuilder::Build(root));
    }
}

}  // namespace mm
