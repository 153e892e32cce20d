/*
 * Loads whole folders of templates through the asset store and remembers them by short name.
 * LoadFolder lists the JSON files, gets each from the store under its folder path and records it
 * for Find, which only searches what was loaded this way and never touches the disk.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/AssetStore.h"
#include "engine/assets/LoadError.h"
#include "engine/core/Log.h"

namespace mm {

namespace {

std::vector<std::string> TemplateNames(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a directory that cannot be opened gives an empty range instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        if (entry.is_regular_file(error) && entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    // Directory order is unspecified; sorting gives the same load order on each run.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

Resources::Resources(AssetStore& assets, const ComponentRegistry& registry) : _assets(&assets) {
    JsonTemplate::RegisterLoader(assets, registry);
}

std::vector<std::shared_ptr<const JsonTemplate>> Resources::LoadFolder(const std::string& folder,
                                                                       Broken broken) {
    std::vector<std::shared_ptr<const JsonTemplate>> loaded;
    // The name check comes first, so a refused name is never looked up on disk.
    if (!AssetStore::IsSafeName(folder) ||
        !std::filesystem::is_directory(_assets->Root() / folder)) {
        Log::Error("Resources::LoadFolder: no resource folder \"" + folder + "\" in " +
                   _assets->Root().string());
        return loaded;
    }
    for (const auto& name : TemplateNames(_assets->Root() / folder)) {
        try {
            auto added = _assets->Get<JsonTemplate>(folder + "/" + name);
            // The key is the last part of the name, so "A/Coin" and "B/Coin" share "Coin" and the
            // one loaded later replaces the other.
            _byName.insert_or_assign(added->Name(), added);
            loaded.push_back(std::move(added));
        } catch (const std::exception& e) {
            // When rethrowing, templates recorded before the broken one stay available to Find;
            // otherwise the loop logs the error and goes on with the next file.
            if (broken == Broken::Thrown) {
                throw;
            }
            Log::Error(std::string("Resources::LoadFolder: ") + e.what());
        }
    }
    return loaded;
}

std::shared_ptr<const JsonTemplate> Resources::Find(const std::string& name) const {
    auto found = _byName.find(name);
    return found != _byName.end() ? found->second : nullptr;
}

}  // namespace mm
