// scenegen FOLDER: writes the generated scenes (Demo, MousePreview) with their meshes and
// materials below the assets folder FOLDER.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "tools/scenegen/DemoScene.h"
#include "tools/scenegen/MousePreviewScene.h"

// Generates the files of both scenes in memory, then writes them in order, creating folders as
// needed. Generation ends before the first write, so an exception there leaves the folder
// untouched. The result is 0 on success, 1 on an error and 2 on wrong usage.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: scenegen FOLDER\n");
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        auto files = mm::tools::DemoScene::Files();
        for (auto& file : mm::tools::MousePreviewScene::Files()) {
            files.push_back(std::move(file));
        }
        for (const auto& file : files) {
            const std::filesystem::path path = folder / file.Path;
            std::filesystem::create_directories(path.parent_path());
            // Binary mode keeps line ends the same on every platform; an existing file is
            // replaced.
            std::ofstream out(path, std::ios::binary);
            out << file.Contents;
            if (!out) {
                std::fprintf(stderr, "scenegen: cannot write %s\n", path.c_str());
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "scenegen: %s\n", e.what());
        return 1;
    }
    return 0;
}
