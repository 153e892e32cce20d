#pragma once

#include <map>
#include <memory>
#include <string>

namespace mm {
class JsonTemplate;
class ObjectTemplate;
class Resources;
class SceneObject;
}  // namespace mm

namespace mm::game {

// Every template of the labyrinth, loaded once per engine from the resource folders
// "Models/LabyrinthObjects" (boxes and the container), "Models/Coins" and "Models/PathObjects",
// and handed out by name. The running engine keeps the resources and the map: a new engine
// starts with neither, and every call throws std::logic_error when no engine runs.
class TemplateStore {
public:
    using TemplateMap = std::map<std::string, std::shared_ptr<const JsonTemplate>, std::less<>>;

    static constexpr const char* LabyrinthObjectsFolder = "Models/LabyrinthObjects";
    static constexpr const char* CoinsFolder = "Models/Coins";
    static constexpr const char* PathObjectsFolder = "Models/PathObjects";

    TemplateStore() = delete;

    // Where the folders are read from; must be set before the first access and outlive it (or
    // the engine).
    static void UseResources(Resources* resources);

    // The map, loaded on first access. A template that cannot be read (its LoadError), a name
    // clash or a missing source fails the access (after the elapsed time is logged) and leaves
    // the map unset, so the next access tries again.
    static const TemplateMap& Templates();
    // Throws std::out_of_range for a name that is not in the map.
    static std::shared_ptr<const JsonTemplate> ByName(const std::string& name);

    // The live, inactive tree of a loaded template, to measure and query without building it.
    // Throws std::invalid_argument for a template that has none.
    static SceneObject& PrototypeOf(const ObjectTemplate& original);

private:
    static TemplateMap LoadTemplates(Resources* resources);
};

}  // namespace mm::game
