// mousegen FOLDER: writes the mouse's template, meshes, materials and animation controller
// below the assets folder FOLDER.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "tools/mousegen/MouseAnimation.h"
#include "tools/mousegen/MouseModel.h"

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
            file.Write(folder);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mousegen: %s\n", e.what());
        return 1;
    }
    return 0;
}
