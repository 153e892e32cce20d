#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/TypeName.h"

namespace mm {

// Named assets (meshes, materials, templates, ...) under one assets root, loaded on first use
// and shared afterwards. Each kind of asset has one loader, registered by its module. Names come
// from data files, so a name that could leave the assets root is refused.
class AssetStore {
public:
    template <class A>
    using Loader = std::function<std::shared_ptr<A>(const std::string& name, AssetStore& store)>;

    // A larger file is not an asset of this game; the largest (a mesh) is under 1 MiB.
    static constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{16} << 20;

    explicit AssetStore(std::filesystem::path root = {});
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    const std::filesystem::path& Root() const { return _root; }

    template <class A>
    void AddLoader(Loader<A> loader);
    // An asset made in code (generated meshes, tests); it hides a file of the same name.
    template <class A>
    void Add(const std::string& name, std::shared_ptr<A> asset);
    // The asset of kind A named `name`, loaded once. Throws SettingError when there is none, the
    // name is unsafe or the asset refers back to itself while loading; a broken file throws its
    // LoadError.
    template <class A>
    std::shared_ptr<A> Get(const std::string& name);

    // The parsed JSON of a file below the root (`relative` includes the extension). Throws a
    // LoadError naming the file when it cannot be read (as ReadText) or is not JSON.
    nlohmann::json ReadJson(const std::filesystem::path& relative) const;
    // The text of a file below the root. Throws a LoadError naming the file when it is missing,
    // unreadable, not a regular file or larger than MaxFileBytes.
    std::string ReadText(const std::filesystem::path& relative) const;
    // True for a relative name of plain segments: no "..", no root, no empty segment.
    static bool IsSafeName(const std::string& name);

private:
    struct Kind {
        std::function<std::shared_ptr<void>(const std::string&, AssetStore&)> Load;
        std::map<std::string, std::shared_ptr<void>, std::less<>> Loaded;
        std::set<std::string, std::less<>> Loading;
        std::string KindName;
    };

    Kind& KindOf(std::type_index type, std::string_view kindName);
    std::shared_ptr<void> GetErased(Kind& kind, const std::string& name);

    std::filesystem::path _root;
    std::map<std::type_index, Kind> _kinds;
};

template <class A>
void AssetStore::AddLoader(Loader<A> loader) {
    KindOf(typeid(A), TypeName<A>()).Load = [loader = std::move(loader)](const std::string& name,
                                                                         AssetStore& store) {
        return std::shared_ptr<void>(loader(name, store));
    };
}

template <class A>
void AssetStore::Add(const std::string& name, std::shared_ptr<A> asset) {
    KindOf(typeid(A), TypeName<A>()).Loaded[name] = std::move(asset);
}

template <class A>
std::shared_ptr<A> AssetStore::Get(const std::string& name) {
    return std::static_pointer_cast<A>(GetErased(KindOf(typeid(A), TypeName<A>()), name));
}

}  // namespace mm
