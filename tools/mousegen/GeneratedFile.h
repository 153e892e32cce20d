#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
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

    // Writes the file below `folder`, making the folders on its path.
    void Write(const std::filesystem::path& folder) const {
        const std::filesystem::path path = folder / Path;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out << Contents;
        if (!out) {
            throw std::runtime_error("cannot write " + path.string());
        }
    }
};

}  // namespace mm::tools
