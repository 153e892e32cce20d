#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/JsonTemplate.h"
#include "engine/scene/SceneObject.h"

namespace mm {

class AssetStore;
class ComponentRegistry;

// Templates loaded by resource folder ("Models/LabyrinthObjects") and handed out by name or by
// the component type their root carries.
class Resources {
public:
    // What LoadFolder does with a file that cannot be read as a template.
    enum class Broken {
        // Logged with its error and left out.
        LeftOut,
        // Its LoadError is thrown: the folder is content the caller cannot do without.
        Thrown,
    };

    Resources(AssetStore& assets, const ComponentRegistry& registry);

    // Loads every template file (".json") of `folder` below the assets root, in name order, and
    // answers them. A missing folder is logged and answers none.
    std::vector<std::shared_ptr<const JsonTemplate>> LoadFolder(const std::string& folder,
                                                                Broken broken = Broken::LeftOut);

    // A loaded template by name; null when none is loaded.
    std::shared_ptr<const JsonTemplate> Find(const std::string& name) const;
    // The loaded templates whose root carries a component of type T, in name order.
    template <class T>
    std::vector<std::shared_ptr<const JsonTemplate>> FindWithComponent() const {
        std::vector<std::shared_ptr<const JsonTemplate>> found;
        for (const auto& [name, loaded] : _byName) {
            if (loaded->Prototype().template GetComponent<T>() != nullptr) {
                found.push_back(loaded);
            }
        }
        return found;
    }

private:
    AssetStore* _assets;
    std::map<std::string, std::shared_ptr<const JsonTemplate>, std::less<>> _byName;
};

}  // namespace mm
