#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tests/support/SourceTree.h"

namespace mm::test {

// The shared test vectors beside the repository: $MM_SOURCE_DIR/../shared/vectors, or
// ../shared/vectors from the working directory (the repository root under ctest).
inline std::filesystem::path TestVectorDirectory() {
    return SourceRoot() / ".." / "shared" / "vectors";
}

// The bytes of one vector file; throws when it cannot be read, so that a missing vector fails
// the test instead of passing it with empty content.
inline std::string ReadTestVector(std::string_view name) {
    const std::filesystem::path path = TestVectorDirectory() / name;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read the test vector " + path.string());
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

}  // namespace mm::test
