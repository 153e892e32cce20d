/*
 * Draws a batch of textured, coloured rectangles over the window, run after run and without depth.
 * DrawQuads uploads the vertices, then makes one draw call per run, setting clip and texture
 * before it. GPU copies of textures are kept by texture id, uploaded again when the version
 * differs and dropped at the end of a DrawQuads once their source is gone. The GL context has to
 * be current for construction, drawing and destruction.
 */
#include "engine/render/opengl/GlQuadBackend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace mm {

namespace {

// Maps pixels to clip space: on a screen 1920 wide, x 480 gives 0.25 * 2 - 1 = -0.5.
constexpr std::string_view QuadVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screen;
uniform sampler2D u_texture;
out vec2 v_uv;
out vec4 v_color;
void main() {
    // Texel coordinates survive the growth of the glyph atlas; normalise them here.
    v_uv = a_uv / vec2(textureSize(u_texture, 0));
    v_color = a_color;
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr std::string_view QuadFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
    o_color = v_color * texture(u_texture, v_uv);
}
)";

// The attribute pointers in the constructor follow this layout; change both together.
struct Vertex {
    float X, Y, U, V;
    float R, G, B, A;
};

Vertex At(float x, float y, float u, float v, const Color& c) {
    return {x, y, u, v, c.r, c.g, c.b, c.a};
}

// The GL state the quads change, put back when they are drawn.
class SavedState {
public:
    SavedState()
        : _depth(glIsEnabled(GL_DEPTH_TEST)),
          _cull(glIsEnabled(GL_CULL_FACE)),
          _blend(glIsEnabled(GL_BLEND)),
          _scissor(glIsEnabled(GL_SCISSOR_TEST)) {}
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;
    ~SavedState() {
        Set(GL_DEPTH_TEST, _depth);
        Set(GL_CULL_FACE, _cull);
        Set(GL_BLEND, _blend);
        Set(GL_SCISSOR_TEST, _scissor);
        glBindVertexArray(0);
    }

private:
    static void Set(GLenum capability, GLboolean enabled) {
        enabled ? glEnable(capability) : glDisable(capability);
    }

    GLboolean _depth;
    GLboolean _cull;
    GLboolean _blend;
    GLboolean _scissor;
};

// Acts on the bound texture. The default minifying filter wants mipmaps, which aren't uploaded
// here; without GL_LINEAR the texture would be incomplete.
void SetSampling() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void UploadPixels(const Texture2D& texture) {
    // Rows are packed without padding, while GL by default expects them aligned to 4 bytes: an
    // Alpha8 row of 5 pixels would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (texture.Format() == TextureFormat::Alpha8) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED,
                     GL_UNSIGNED_BYTE, texture.Pixels().data());
        const GLint whiteWithAlpha[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        // The four swizzle enums are consecutive, R to A, so the loop can add i.
        for (int i = 0; i < 4; ++i) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R + i, whiteWithAlpha[i]);
        }
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture.Pixels().data());
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace

GlQuadBackend::GlQuadBackend(bool es)
    : _program(std::make_unique<GlShaderProgram>("Quads", QuadVertex, QuadFragment, es)),
      _vertexArray(GlVertexArray::Create()),
      _vertices(GlBuffer::Create()),
      _indices(GlBuffer::Create()),
      _white(GlTexture::Create()) {
    glBindVertexArray(_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, U)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, R)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    glBindVertexArray(0);

    // One white texel serves quads without a texture: multiplying by it leaves the quad's own
    // colour.
    glBindTexture(GL_TEXTURE_2D, _white.Name());
    const std::uint8_t white[] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    SetSampling();
    glBindTexture(GL_TEXTURE_2D, 0);
}

GlQuadBackend::~GlQuadBackend() = default;

// Needs _vertexArray bound: the index upload goes to the element buffer that it records.
void GlQuadBackend::Upload(const QuadBatch& batch) {
    std::vector<Vertex> vertices;
    vertices.reserve(batch.Quads().size() * 4);
    for (const Quad2D& quad : batch.Quads()) {
        const Rect& p = quad.Position;
        const Rect& t = quad.Uv;
        vertices.push_back(At(p.xMin(), p.yMin(), t.xMin(), t.yMin(), quad.Colour));
        vertices.push_back(At(p.xMax(), p.yMin(), t.xMax(), t.yMin(), quad.Colour));
        vertices.push_back(At(p.xMax(), p.yMax(), t.xMax(), t.yMax(), quad.Colour));
        vertices.push_back(At(p.xMin(), p.yMax(), t.xMin(), t.yMax(), quad.Colour));
    }
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STREAM_DRAW);
    const int quads = static_cast<int>(batch.Quads().size());
    // Indices depend only on the quad's number, so they are rebuilt only when a batch outgrows
    // them. At least doubling keeps that rare: 12 quads over a capacity of 10 make room for 20.
    if (quads > _indexCapacity) {
        _indexCapacity = std::max(quads, _indexCapacity * 2);
        std::vector<std::uint32_t> indices;
        indices.reserve(static_cast<std::size_t>(_indexCapacity) * 6);
        for (std::uint32_t q = 0; q < static_cast<std::uint32_t>(_indexCapacity); ++q) {
            // Corners 0 to 3 run counter-clockwise from the bottom-left, so these are the two
            // halves along a diagonal; quad 2 gets 8, 9, 10, 8, 10, 11.
            for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) {
                indices.push_back(q * 4 + corner);
            }
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
}

GLuint GlQuadBackend::TextureFor(const std::shared_ptr<const Texture2D>& texture) {
    if (texture == nullptr) {
        return _white.Name();
    }
    CachedTexture& cached = _textures[texture->Id()];
    if (!cached.Gpu) {
        cached.Source = texture;
        cached.Gpu = GlTexture::Create();
    }
    glBindTexture(GL_TEXTURE_2D, cached.Gpu.Name());
    // The upload sets the size anew too, so a texture that grew in height takes the same path.
    if (cached.Version != texture->Version()) {
        UploadPixels(*texture);
        SetSampling();
        cached.Version = texture->Version();
    }
    return cached.Gpu.Name();
}

void GlQuadBackend::DrawQuads(const QuadBatch& batch, int screenWidth, int screenHeight) {
    _drawCalls = 0;
    if (batch.Empty() || screenWidth <= 0 || screenHeight <= 0) {
        DropTexturesOfDeadSources();
        return;
    }
    // Declared before the first state change, since its constructor reads what its destructor puts
    // back.
    const SavedState saved;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage builds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
    // 0.75, where GL_SRC_ALPHA would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenWidth, screenHeight);
    glBindVertexArray(_vertexArray.Name());
    Upload(batch);
    _program->Use();
    _program->Set("u_texture", 0);
    glUniform2f(_program->Location("u_screen"), static_cast<float>(screenWidth),
                static_cast<float>(screenHeight));
    // Unit 0 is the one u_texture reads, so the binds in TextureFor and the loop must land there.
    glActiveTexture(GL_TEXTURE0);
    for (const QuadRun& run : batch.Runs()) {
        if (run.Clip) {
            const Rect& clip = *run.Clip;
            // Rounded outwards to keep partly covered pixels: 10.5 to 20.2 becomes x 10 and width
            // 11.
            const GLint x = static_cast<GLint>(std::floor(clip.xMin()));
            const GLint y = static_cast<GLint>(std::floor(clip.yMin()));
            glEnable(GL_SCISSOR_TEST);
            glScissor(x, y, static_cast<GLsizei>(std::ceil(clip.xMax())) - x,
                      static_cast<GLsizei>(std::ceil(clip.yMax())) - y);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, TextureFor(run.Texture));
        // The offset is in bytes: a run from quad 3 starts at 3 * 6 * 4 = 72.
        glDrawElements(GL_TRIANGLES, run.Count * 6, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::size_t>(run.First) * 6 *
                                                     sizeof(std::uint32_t)));
        ++_drawCalls;
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    DropTexturesOfDeadSources();
}

// Erasing an entry deletes its GL texture through the GlTexture destructor.
void GlQuadBackend::DropTexturesOfDeadSources() {
    std::erase_if(_textures, [](const auto& entry) { return entry.second.Source.expired(); });
}

}  // namespace mm
