#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/opengl/GlObject.h"

namespace mm {

// A mesh's vertices and indices on the GPU, in a vertex array whose per-instance matrix
// (attributes 4 to 7) reads from `instances`.
class GlMesh {
public:
    GlMesh(const Mesh& mesh, const GlBuffer& instances);

    void Bind() const { glBindVertexArray(_vertexArray.Name()); }
    GLsizei IndexCount() const { return _indexCount; }

private:
    GlVertexArray _vertexArray;
    GlBuffer _vertices;
    GlBuffer _indices;
    GLsizei _indexCount;
};

}  // namespace mm
