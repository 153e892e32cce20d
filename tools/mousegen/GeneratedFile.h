#pragma once

#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFile.h"

namespace mm::tools {

// One file of the generator's output: its path below the assets folder and its contents.
struct GeneratedFile {
    std::string Path;
    std::string Contents;

    // The mesh as the game reads it, "Meshes/<its name>.glb".
    static GeneratedFile Of(const Mesh& mesh) {
        const std::vector<unsigned char> bytes = MeshFile::Write(mesh);
        return {"Meshes/" + mesh.Name() + ".glb", {bytes.begin(), bytes.end()}};
    }
};

}  // namespace mm::tools
