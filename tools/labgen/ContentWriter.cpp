/*
 * Turns generated meshes, materials, templates and controllers into files below the root folder.
 * The public methods choose folder and file name, and WriteBytes makes missing folders and
 * replaces a file that is already there. Mesh and Material return the name they were given, so a
 * call can stand inside the template that refers to the asset.
 */
#include "tools/labgen/ContentWriter.h"

#include <fstream>
#include <stdexcept>

#include "engine/render/MeshFile.h"
#include "tools/labgen/MeshData.h"

namespace mm::tools {

void ContentWriter::Template(const std::string& folder, const Json& tree) const {
    // A tree without a name throws here, before a file is touched.
    Write(std::filesystem::path(folder) / (tree.at("name").get<std::string>() + ".json"), tree, 1);
}

std::string ContentWriter::Mesh(const std::string& name, const MeshData& mesh) const {
    const std::vector<unsigned char> bytes = MeshFile::Write(mesh.ToMesh(name));
    WriteBytes(std::filesystem::path("Meshes") / (name + ".glb"),
               {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    return name;
}

std::string ContentWriter::Material(const std::string& name, const Color& colour,
                                    const Color& emission, float glossiness) const {
    Json material = {{"shader", "Standard"},
                     {"color", ToJson(colour)},
                     {"floats", {{"_Glossiness", Round(glossiness)}}}};
    // An emission with alpha 0, the default, leaves the whole entry out.
    if (emission.a > 0) {
        material["colors"] = {{"_EmissionColor", ToJson(emission)}};
    }
    Write(std::filesystem::path("Materials") / (name + ".json"), material, 1);
    return name;
}

void ContentWriter::Controller(const std::string& name, const Json& controller) const {
    Write(std::filesystem::path("Animations") / (name + ".json"), controller, 1);
}

void ContentWriter::Write(const std::filesystem::path& relative, const Json& json,
                          int indent) const {
    WriteBytes(relative, json.dump(indent) + '\n');
}

void ContentWriter::WriteBytes(const std::filesystem::path& relative,
                               std::string_view bytes) const {
    const std::filesystem::path file = _root / relative;
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps line ends from being translated, so the bytes are the same on each
    // platform. A failed open makes the write fail too, so one check covers both.
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace mm::tools
