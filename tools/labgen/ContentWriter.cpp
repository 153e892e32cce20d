#include "tools/labgen/ContentWriter.h"

#include <fstream>
#include <stdexcept>

#include "tools/labgen/MeshData.h"

namespace mm::tools {

void ContentWriter::Template(const std::string& folder, const Json& tree) const {
    Write(std::filesystem::path(folder) / (tree.at("name").get<std::string>() + ".json"), tree, 1);
}

std::string ContentWriter::Mesh(const std::string& name, const MeshData& mesh) const {
    Write(std::filesystem::path("Meshes") / (name + ".json"), mesh.ToJson(), -1);
    return name;
}

std::string ContentWriter::Material(const std::string& name, const Color& colour,
                                    const Color& emission, float glossiness) const {
    Json material = {{"shader", "Standard"},
                     {"color", ToJson(colour)},
                     {"floats", {{"_Glossiness", Round(glossiness)}}}};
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
    const std::filesystem::path file = _root / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << json.dump(indent) << '\n';
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace mm::tools
