/*
 * Copies a mesh to the GPU once, at construction, and records in a vertex array how to read it
 * along with the per-instance matrices. The vertex array refers to the instance buffer and not to
 * its contents at that time, so matrices written there later are the ones drawn.
 */
#include "engine/render/opengl/GlMesh.h"

#include <vector>

#include "engine/core/Matrix4x4.h"

namespace mm {

namespace {

constexpr int FloatsPerVertex = 12;  // position 3, normal 3, uv 2, colour 4

// The normals, uvs and colours are read by vertex number, so each list needs an entry per vertex.
std::vector<float> Interleave(const Mesh& mesh) {
    std::vector<float> data;
    data.reserve(static_cast<std::size_t>(mesh.VertexCount()) * FloatsPerVertex);
    for (int i = 0; i < mesh.VertexCount(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        const Vector3& p = mesh.Vertices()[at];
        const Vector3& n = mesh.Normals()[at];
        const Vector2& uv = mesh.Uvs()[at];
        const Color& c = mesh.Colors()[at];
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    }
    return data;
}

// The attribute takes the buffer bound to GL_ARRAY_BUFFER at this call, so that bind comes first;
// `stride` and `offset` are in bytes.
void FloatAttribute(GLuint index, int size, int stride, int offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(static_cast<std::size_t>(offset)));
}

}  // namespace

GlMesh::GlMesh(const Mesh& mesh, const GlBuffer& instances)
    : _vertexArray(GlVertexArray::Create()),
      _vertices(GlBuffer::Create()),
      _indices(GlBuffer::Create()),
      _indexCount(static_cast<GLsizei>(mesh.Indices().size())) {
    const std::vector<float> data = Interleave(mesh);
    glBindVertexArray(_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    constexpr int stride = FloatsPerVertex * sizeof(float);
    FloatAttribute(0, 3, stride, 0);
    FloatAttribute(1, 3, stride, 3 * sizeof(float));
    FloatAttribute(2, 2, stride, 6 * sizeof(float));
    FloatAttribute(3, 4, stride, 8 * sizeof(float));
    // The vertex array must still be bound here, as it records this binding.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
                 mesh.Indices().data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, instances.Name());
    // The matrix fills four locations of four floats each, at bytes 0, 16, 32 and 48; divisor 1
    // steps them once per instance, not per vertex.
    for (GLuint column = 0; column < 4; ++column) {
        FloatAttribute(4 + column, 4, sizeof(Matrix4x4),
                       static_cast<int>(column * 4 * sizeof(float)));
        glVertexAttribDivisor(4 + column, 1);
    }
    glBindVertexArray(0);
}

}  // namespace mm
