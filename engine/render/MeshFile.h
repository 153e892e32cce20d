#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace mm {

// A mesh as a glTF 2.0 binary file (".glb"), which standard 3D tools open and write. glTF is
// right-handed with counter-clockwise front faces and its texture origin at the top: the file
// holds the engine's mesh mirrored in x, each triangle's winding reversed and v flipped, so that
// a tool shows it as the game does, front towards +z.
class MeshFile {
public:
    // The triangle primitives of the file's first mesh, merged into one mesh named `name`.
    // Positions are required; normals, uvs (TEXCOORD_0) and colours (COLOR_0) optional, each
    // either on every primitive or on none. Buffers outside the file are not read. Throws a
    // LoadError naming `file` and the glTF field on any fault of the data.
    static Mesh Read(std::span<const unsigned char> bytes, const std::string& name,
                     const std::string& file);

    // One mesh of one primitive: positions, normals, uvs when any is not 0, colours (8 bits a
    // channel, clamped to [0, 1]) when any is not white. The same mesh gives the same bytes.
    static std::vector<unsigned char> Write(const Mesh& mesh);
};

}  // namespace mm
