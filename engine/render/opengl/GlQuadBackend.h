#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/IQuadBackend.h"
#include "engine/render/opengl/GlObject.h"
#include "engine/render/opengl/GlShaderProgram.h"

namespace mm {

// Draws screen-space quads with OpenGL 3.3 core or OpenGL ES 3.0 in the context current when it
// is made (which must outlive it): one draw call per run, straight alpha blending, scissored to
// the run's clip. Textures are uploaded on first use and again when their version changes;
// Alpha8 ones (the glyph atlas) byte-aligned and read as white with that alpha. Filtering is
// linear without mipmaps, so text drawn at whole pixels stays crisp. GL state it changes is put
// back afterwards.
class GlQuadBackend final : public IQuadBackend {
public:
    // Throws std::runtime_error when the shader does not compile.
    explicit GlQuadBackend(bool es);
    GlQuadBackend(const GlQuadBackend&) = delete;
    GlQuadBackend& operator=(const GlQuadBackend&) = delete;
    ~GlQuadBackend() override;

    void DrawQuads(const QuadBatch& batch, int screenWidth, int screenHeight) override;

    // Of the last DrawQuads.
    int DrawCalls() const { return _drawCalls; }

private:
    struct CachedTexture {
        std::weak_ptr<const Texture2D> Source;
        GlTexture Gpu;
        std::uint64_t Version = 0;
    };

    void Upload(const QuadBatch& batch);
    GLuint TextureFor(const std::shared_ptr<const Texture2D>& texture);
    void DropTexturesOfDeadSources();

    std::unique_ptr<GlShaderProgram> _program;
    GlVertexArray _vertexArray;
    GlBuffer _vertices;
    GlBuffer _indices;
    int _indexCapacity = 0;
    GlTexture _white;
    std::unordered_map<std::uint64_t, CachedTexture> _textures;
    int _drawCalls = 0;
};

}  // namespace mm
