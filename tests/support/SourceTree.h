#pragma once

#include <cstdlib>
#include <filesystem>

namespace mm::test {

// The repository: $MM_SOURCE_DIR (ctest sets it), or the working directory.
inline std::filesystem::path SourceRoot() {
    const char* source = std::getenv("MM_SOURCE_DIR");
    return source != nullptr ? std::filesystem::path(source) : std::filesystem::current_path();
}

// The game's assets folder in the repository.
inline std::filesystem::path AssetsFolder() {
    return SourceRoot() / "assets";
}

}  // namespace mm::test
