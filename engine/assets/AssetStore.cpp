/*
 * Serves assets from one cache record per C++ type. A typed Get looks up its record through
 * KindOf, and GetErased then returns the cached pointer or runs the registered loader and caches
 * what it gives. Loaders receive the store itself, so loading one asset can load others through
 * the same path.
 */
#include "engine/assets/AssetStore.h"

#include "engine/assets/LoadError.h"
#include "engine/core/RegularFile.h"

namespace mm {

AssetStore::AssetStore(std::filesystem::path root) : _root(std::move(root)) {}

bool AssetStore::IsSafeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        // Taking the minimum turns npos into the end of the name, so the last segment is checked
        // like the others. "a/b" yields "a", then "b", and ends with start 4; "a/" yields an empty
        // second segment and is refused.
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view segment(name.data() + start, end - start);
        if (segment.empty() || segment == "." || segment == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

AssetStore::Kind& AssetStore::KindOf(std::type_index type, std::string_view kindName) {
    // Map nodes do not move, so the reference stays valid while a nested load adds other kinds.
    Kind& kind = _kinds[type];
    if (kind.KindName.empty()) {
        kind.KindName = kindName;
    }
    return kind;
}

std::shared_ptr<void> AssetStore::GetErased(Kind& kind, const std::string& name) {
    if (auto found = kind.Loaded.find(name); found != kind.Loaded.end()) {
        return found->second;
    }
    if (!IsSafeName(name)) {
        throw SettingError("\"" + name + "\" is not a valid asset name");
    }
    if (!kind.Load) {
        throw SettingError("no " + kind.KindName + " named \"" + name + "\"");
    }
    // Insertion fails when the same name is still loading further up the call stack.
    if (!kind.Loading.insert(name).second) {
        throw SettingError("the " + kind.KindName + " \"" + name + "\" refers to itself");
    }
    std::shared_ptr<void> asset;
    try {
        asset = kind.Load(name, *this);
    } catch (...) {
        // Without this, a later Get after a failed load would report a self-reference instead of
        // trying again.
        kind.Loading.erase(name);
        throw;
    }
    kind.Loading.erase(name);
    if (!asset) {
        throw SettingError("no " + kind.KindName + " named \"" + name + "\"");
    }
    kind.Loaded.emplace(name, asset);
    return asset;
}

std::string AssetStore::ReadText(const std::filesystem::path& relative) const {
    try {
        return RegularFile::Read(_root / relative, MaxFileBytes);
    } catch (const RegularFile::Refused& e) {
        throw LoadError(relative.generic_string(), "", "", e.what());
    }
}

nlohmann::json AssetStore::ReadJson(const std::filesystem::path& relative) const {
    auto json = nlohmann::json::parse(ReadText(relative), nullptr, false);
    if (json.is_discarded()) {
        throw LoadError(relative.generic_string(), "", "", "the file is not valid JSON");
    }
    return json;
}

}  // namespace mm
