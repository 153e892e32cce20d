#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/ListenerId.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/opengl/GlMesh.h"
#include "engine/render/opengl/GlObject.h"
#include "engine/render/opengl/GlRenderTarget.h"
#include "engine/render/opengl/GlShaderProgram.h"

namespace mm {

// Draws with OpenGL 3.3 core or OpenGL ES 3.0 in the context current when it is made (which
// must outlive it). Meshes are uploaded on first use and kept while their mesh lives; a mesh
// is taken as unchanging once drawn. Textures come from PNG files below `assetsRoot` by their
// asset name ("Textures/Cheese" is "Textures/Cheese.png"); one that is missing or unsafe is
// logged once and drawn white. Faces are not culled: mirrored placements must stay visible.
// Image-effect shaders are compiled on first use; one that does not compile is logged once,
// is not supported, and its blits copy. Half-float render textures are drawn in 8 bits where
// the context cannot draw into half floats.
class GlRenderBackend final : public IRenderBackend {
public:
    // Throws std::runtime_error when a built-in shader does not compile.
    GlRenderBackend(bool es, std::filesystem::path assetsRoot);
    GlRenderBackend(const GlRenderBackend&) = delete;
    GlRenderBackend& operator=(const GlRenderBackend&) = delete;
    ~GlRenderBackend() override;

    // An image-effect shader that materials name: `fragmentSource` is the body after the
    // declarations of gl_shaders::BlitFragmentHeader. Throws std::runtime_error when it does
    // not compile.
    void AddImageShader(const std::string& name, std::string_view fragmentSource);

    void BeginFrame(int screenWidth, int screenHeight) override;
    void DrawCamera(const CameraPass& pass) override;
    void Blit(const RenderTexture& source, RenderTexture* destination, const Material* material,
              int pass, const Rect& viewport, const ImageEffectCamera* camera) override;
    bool SupportsShader(const Shader& shader) override { return !PassesOf(shader).empty(); }
    void EndFrame() override;
    std::optional<Rgba8Image> ReadPixels(const RenderTexture* source) override;

    int DrawCalls() const override { return _drawCalls; }
    int Triangles() const override { return _triangles; }

private:
    struct CachedMesh {
        std::weak_ptr<const Mesh> Source;
        std::unique_ptr<GlMesh> Gpu;
    };

    void BindTarget(RenderTexture* target, const Rect& viewport);
    void Clear(const CameraPass& pass);
    void SetCameraUniforms(GlShaderProgram& program, const CameraPass& pass);
    void DrawBatches(const std::vector<DrawBatch>& batches);
    void DrawParticles(const std::vector<ParticleBatch>& batches);
    void SetSurface(GlShaderProgram& program, const Material& material);
    // A program per pass; none when the shader does not compile.
    const std::vector<std::unique_ptr<GlShaderProgram>>& PassesOf(const Shader& shader);
    GlShaderProgram& ProgramFor(const Material* material, int pass);
    // With a `pass`, _Pass is that constant; without, a uniform.
    std::unique_ptr<GlShaderProgram> MakeImageProgram(const std::string& name,
                                                      std::string_view fragmentSource,
                                                      std::optional<int> pass) const;
    // Binds the material's render textures and the camera's depth from texture unit 1 on.
    void BindEffectInputs(GlShaderProgram& program, const Material* material,
                          const ImageEffectCamera* camera);
    const GlMesh& MeshFor(const std::shared_ptr<const Mesh>& mesh);
    GLuint TextureFor(const std::string& name);
    GlRenderTarget& TargetFor(const RenderTexture& texture);

    bool _es;
    bool _halfFloatTargets;
    std::filesystem::path _assetsRoot;
    int _screenWidth = 1;
    int _screenHeight = 1;
    int _drawCalls = 0;
    int _triangles = 0;

    std::unique_ptr<GlShaderProgram> _meshProgram;
    std::unique_ptr<GlShaderProgram> _particleProgram;
    // By name: the copy ("") and those added with AddImageShader.
    std::map<std::string, std::unique_ptr<GlShaderProgram>, std::less<>> _imageShaders;
    // Shader assets by name.
    std::map<std::string, std::vector<std::unique_ptr<GlShaderProgram>>, std::less<>> _shaderPasses;
    GlBuffer _instances;
    GlBuffer _particleInstances;
    GlVertexArray _particleArray;
    GlVertexArray _emptyArray;
    GlTexture _white;
    // What a render texture with nothing drawn in it reads as.
    GlTexture _clear;
    std::unordered_map<const Mesh*, CachedMesh> _meshes;
    std::unordered_map<std::string, GlTexture> _textures;
    std::unordered_map<std::uint64_t, std::unique_ptr<GlRenderTarget>> _targets;
    ListenerId _targetListener;
};

}  // namespace mm
