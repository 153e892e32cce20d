// mousegen FOLDER: writes the mouse's template, meshes, materials and animation controller
// below the assets folder FOLDER.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "tools/mousegen/MouseAnimation.h"
#include "tools/mousegen/MouseModel.h"

// Returns 2 for wrong usage and 1 for a failure. All contents are generated in memory before the
// first write, so an exception while building them leaves the folder untouched; a failed write
// stops the run but keeps the files already written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mousegen FOLDER\n");
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        auto files = mm::tools::MouseModel().Files();
        files.push_back(mm::tools::MouseAnimation::File());
        for (const auto& file : files) {
            const std::filesystem::path path = folder / file.Path;
            std::filesystem::create_directories(path.parent_path());
            // Binary mode keeps line ends as generated on every platform.
            std::ofstream out(path, std::ios::binary);
            out << file.Contents;
            if (!out) {
                std::fprintf(stderr, "mousegen: cannot write %s\n", path.c_str());
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mousegen: %s\n", e.what());
        return 1;
    }
    return 0;
}
