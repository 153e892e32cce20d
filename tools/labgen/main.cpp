// labgen FOLDER: writes the labyrinth's templates, meshes, materials and the trap's animation
// below FOLDER, laid out as the assets folder is.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "tools/labgen/Coins.h"
#include "tools/labgen/ContentWriter.h"
#include "tools/labgen/LabyrinthBoxes.h"
#include "tools/labgen/PathObjects.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: labgen FOLDER\n");
        return 2;
    }
    try {
        const mm::tools::ContentWriter writer{std::filesystem::path(argv[1])};
        mm::tools::LabyrinthBoxes::Write(writer);
        mm::tools::PathObjects::Write(writer);
        mm::tools::Coins::Write(writer);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "labgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
