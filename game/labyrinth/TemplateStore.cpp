/*
 * Reads the templates of three resource folders into one map keyed by name, keeps that map with
 * the running engine and answers lookups from it. UseResources has to come first; the first call
 * of Templates or ByName then loads the folders, and later calls share the result until
 * UseResources drops it. PrototypeOf uses neither the map nor the engine: it works on the template
 * it is given.
 */
#include "game/labyrinth/TemplateStore.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/JsonTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Stopwatch.h"
#include "engine/loop/Engine.h"
#include "game/collidables/CoinBehavior.h"
#include "game/labyrinth/LabyrinthObject.h"
#include "game/labyrinth/PathObject.h"

namespace mm::game {

namespace {

// "12,345" for 12345.4: whole milliseconds with group separators.
std::string GroupedWhole(double value) {
    // The position is signed because it drops below zero: 12345 has five digits, so a comma goes
    // in at 2 and the next position, -1, ends the loop. For -123456 the positions are 4 and 1, and
    // 1 is refused, which avoids "-,123,456".
    std::string digits = std::to_string(static_cast<long long>(std::llround(value)));
    const std::size_t firstDigit = digits.front() == '-' ? 1 : 0;
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3;
         at > static_cast<std::ptrdiff_t>(firstDigit); at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return digits;
}

template <class T>
void AddFolder(Resources& resources, const std::string& folder, TemplateStore::TemplateMap& map) {
    // A broken template would leave every milestone that names it without its boxes or coins.
    for (const auto& loaded : resources.LoadFolder(folder, Resources::Broken::Thrown)) {
        // A template without the component that marks its folder is left out, so its name cannot
        // clash either.
        if (loaded->Prototype().GetComponent<T>() == nullptr) {
            continue;
        }
        // The three folders share one map, so a name must be unique across them and not just
        // within its folder.
        if (!map.emplace(loaded->Name(), loaded).second) {
            throw std::invalid_argument("TemplateStore: two templates are named '" +
                                        loaded->Name() + "'");
        }
    }
}

struct StoreState {
    Resources* Source = nullptr;
    std::optional<TemplateStore::TemplateMap> Templates;
};

StoreState& State() {
    return Engine::Current().Local<StoreState>();
}

class ElapsedLog {
public:
    ~ElapsedLog() {
        Log::Info("TemplateStore.LoadTemplates: " + GroupedWhole(_watch.ElapsedSeconds() * 1000.0) +
                  " ms");
    }

private:
    Stopwatch _watch = Stopwatch::StartNew();
};

}  // namespace

void TemplateStore::UseResources(Resources* resources) {
    StoreState& state = State();
    state.Source = resources;
    // The next access loads from the new source. References that Templates returned earlier end
    // here, while pointers from ByName keep their templates alive.
    state.Templates.reset();
}

const TemplateStore::TemplateMap& TemplateStore::Templates() {
    StoreState& state = State();
    if (!state.Templates) {
        state.Templates = LoadTemplates(state.Source);
    }
    return *state.Templates;
}

TemplateStore::TemplateMap TemplateStore::LoadTemplates(Resources* resources) {
    // Stands before the check so that its destructor logs the time on a throw as well.
    const ElapsedLog elapsed;
    if (resources == nullptr) {
        throw std::logic_error(
            "TemplateStore::Templates: no resources to load from; call "
            "TemplateStore::UseResources first");
    }
    TemplateMap map;
    AddFolder<LabyrinthObject>(*resources, LabyrinthObjectsFolder, map);
    AddFolder<CoinBehavior>(*resources, CoinsFolder, map);
    AddFolder<PathObject>(*resources, PathObjectsFolder, map);
    return map;
}

std::shared_ptr<const JsonTemplate> TemplateStore::ByName(const std::string& name) {
    const TemplateMap& map = Templates();
    const auto found = map.find(name);
    if (found == map.end()) {
        throw std::out_of_range("TemplateStore: no template named '" + name + "'");
    }
    return found->second;
}

SceneObject& TemplateStore::PrototypeOf(const ObjectTemplate& original) {
    const auto* loaded = dynamic_cast<const JsonTemplate*>(&original);
    if (loaded == nullptr) {
        throw std::invalid_argument("TemplateStore::PrototypeOf: the template '" + original.Name() +
                                    "' has no prototype to query; load it as a JsonTemplate");
    }
    return loaded->Prototype();
}

}  // namespace mm::game
