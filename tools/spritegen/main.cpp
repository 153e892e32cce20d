// spritegen FOLDER: writes the interface's pictures into FOLDER as PNG files, with a JSON file
// giving the 9-slice border of each frame.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "engine/window/PngFile.h"
#include "tools/spritegen/SpriteSet.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: spritegen FOLDER\n");
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        for (const auto& sprite : mm::tools::SpriteSet::All()) {
            if (!mm::PngFile::Write(folder / (sprite.Name + ".png"), sprite.Image)) {
                return 1;
            }
            if (sprite.Border != mm::Vector4{}) {
                std::ofstream meta(folder / (sprite.Name + ".json"));
                meta << "{\"border\": [" << sprite.Border.x << ", " << sprite.Border.y << ", "
                     << sprite.Border.z << ", " << sprite.Border.w << "]}\n";
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "spritegen: %s\n", e.what());
        return 1;
    }
    return 0;
}
