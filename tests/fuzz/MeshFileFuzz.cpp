// The glTF mesh reader on arbitrary bytes. It may refuse them with a LoadError and nothing else;
// a mesh it accepts, written out again, must read back the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/assets/LoadError.h"
#include "engine/render/MeshFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    mm::Mesh mesh;
    try {
        mesh = mm::MeshFile::Read(std::span(data, size), "Fuzz", "Meshes/Fuzz.glb");
    } catch (const mm::LoadError&) {
        return 0;
    }
    const mm::Mesh again = mm::MeshFile::Read(mm::MeshFile::Write(mesh), "Fuzz", "again");
    if (again.VertexCount() != mesh.VertexCount() ||
        !std::equal(again.Indices().begin(), again.Indices().end(), mesh.Indices().begin(),
                    mesh.Indices().end())) {
        std::abort();
    }
    return 0;
}
