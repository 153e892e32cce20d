#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "tools/labgen/Json.h"

namespace mm::tools {

class MeshData;

// Writes the generated assets below one assets folder, in the folders the game reads them from.
class ContentWriter {
public:
    explicit ContentWriter(std::filesystem::path root) : _root(std::move(root)) {}

    // `folder` is "Models/LabyrinthObjects", "Models/Coins" or "Models/PathObjects".
    void Template(const std::string& folder, const Json& tree) const;
    // Returns the mesh's asset name.
    std::string Mesh(const std::string& name, const MeshData& mesh) const;
    // A "Standard" material; returns its asset name.
    std::string Material(const std::string& name, const Color& colour,
                         const Color& emission = Color(0, 0, 0, 0), float glossiness = 0.2f) const;
    void Controller(const std::string& name, const Json& controller) const;

private:
    void Write(const std::filesystem::path& relative, const Json& json, int indent) const;
    void WriteBytes(const std::filesystem::path& relative, std::string_view bytes) const;

    std::filesystem::path _root;
};

}  // namespace mm::tools
