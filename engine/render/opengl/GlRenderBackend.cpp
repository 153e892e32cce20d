/*
 * Draws camera passes, particle quads and full-screen image effects through OpenGL. BeginFrame
 * stores the screen size and zeroes the counters, then cameras and blits run in the caller's
 * order, each choosing its own depth, blend and scissor state, and EndFrame drops meshes whose
 * source is gone. GPU copies of meshes, textures, render targets and effect programs are made on
 * first request and kept in maps, so a draw can also compile or upload. Uniforms go to the program
 * in use, so each path calls Use before it sets values.
 */
#include "engine/render/opengl/GlRenderBackend.h"

#include <stb_image.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/render/Shader.h"
#include "engine/render/opengl/GlShaderSources.h"

namespace mm {

namespace {

// Must agree with the attribute sizes in the constructor and with the order in which DrawParticles
// writes its floats.
constexpr int FloatsPerParticle = 8;  // centre 3, size 1, colour 4

std::string Joined(std::string_view a, std::string_view b) {
    return std::string(a) + std::string(b);
}

// Rows from the bottom (GL) to top first (images), or back.
void FlipRows(std::vector<std::uint8_t>& pixels, int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // The middle row of an odd height stays where it is: with height 5 the loop swaps rows 0 and
    // 4, then 1 and 3.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row,
                         pixels.begin() + (height - 1 - y) * row);
    }
}

// Leaves the texture bound to the active unit. The minifying filter has to be set even without
// mipmaps, because GL's default one expects them and the texture would count as incomplete.
void UploadRgba(GLuint texture, int width, int height, const void* pixels, bool mipmaps) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mipmaps ? GL_LINEAR : GL_NEAREST);
    if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

Vector3 Rgb(const Color& colour) {
    return {colour.r, colour.g, colour.b};
}

// "_EmissionColor" wins when a material has both properties.
Color Emission(const Material& material) {
    return material.HasProperty("_EmissionColor") ? material.GetColor("_EmissionColor")
                                                  : material.GetColor("_Emission");
}

// A case-sensitive test of the start of the name: "Unlit/Color" is unlit, "Custom/Unlit" is lit.
bool IsLit(const Material& material) {
    return !material.Shader().starts_with("Unlit");
}

// The first component is the mode: 0 for no fog, 1 for linear, 2 for any other mode. The distances
// and density are sent even when fog is off, so the shader has to go by the mode.
void SetFog(GlShaderProgram& program, const SceneEnvironment& environment) {
    const float mode = !environment.Fog ? 0.0f : environment.Mode == FogMode::Linear ? 1.0f : 2.0f;
    program.Set("u_fog",
                Vector4(mode, environment.FogDensity, environment.FogStart, environment.FogEnd));
    program.Set("u_fogColor", Rgb(environment.FogColor));
}

// The viewport rectangle in whole pixels.
void SetViewport(const Rect& viewport) {
    // The casts drop the fraction, so an x of 10.7 becomes 10 and a width of 99.9 becomes 99.
    const auto x = static_cast<GLint>(viewport.x);
    const auto y = static_cast<GLint>(viewport.y);
    const auto width = static_cast<GLsizei>(viewport.width);
    const auto height = static_cast<GLsizei>(viewport.height);
    glViewport(x, y, width, height);
    // glClear ignores the viewport but obeys the scissor, so the same rectangle keeps a clear
    // inside the camera's part of the target.
    glScissor(x, y, width, height);
}

}  // namespace

GlRenderBackend::GlRenderBackend(bool es, std::filesystem::path assetsRoot)
    : _es(es),
      // OpenGL ES 3.0 draws into half floats only with an extension.
      _halfFloatTargets(!es || epoxy_has_gl_extension("GL_EXT_color_buffer_half_float") ||
                        epoxy_has_gl_extension("GL_EXT_color_buffer_float")),
      _assetsRoot(std::move(assetsRoot)),
      _meshProgram(std::make_unique<GlShaderProgram>(
          "mesh", gl_shaders::MeshVertex, Joined(gl_shaders::Fog, gl_shaders::MeshFragment), es)),
      _particleProgram(std::make_unique<GlShaderProgram>(
          "particles", gl_shaders::ParticleVertex,
          Joined(gl_shaders::Fog, gl_shaders::ParticleFragment), es)),
      _instances(GlBuffer::Create()),
      _particleInstances(GlBuffer::Create()),
      _particleArray(GlVertexArray::Create()),
      _emptyArray(GlVertexArray::Create()),
      _white(GlTexture::Create()),
      _clear(GlTexture::Create()) {
    // ProgramFor looks up "" with at(), which throws when it is absent, so the copy program has to
    // exist before the first blit.
    AddImageShader("", gl_shaders::CopyFragment);
    const std::uint8_t white[] = {255, 255, 255, 255};
    UploadRgba(_white.Name(), 1, 1, white, false);
    const std::uint8_t clear[] = {0, 0, 0, 0};
    UploadRgba(_clear.Name(), 1, 1, clear, false);

    glBindVertexArray(_particleArray.Name());
    // glVertexAttribPointer records the buffer bound at this moment in the vertex array.
    // DrawParticles can therefore refill the buffer without describing the attributes again.
    glBindBuffer(GL_ARRAY_BUFFER, _particleInstances.Name());
    constexpr GLsizei stride = FloatsPerParticle * sizeof(float);
    const GLint sizes[] = {3, 1, 4};
    std::size_t offset = 0;
    // With 4-byte floats the offsets come out as 0, 12 and 16, and the last step reaches 32, which
    // is the stride.
    for (GLuint attribute = 0; attribute < 3; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset));
        // Each value advances once per instance, so the four corners of a quad read the same data
        // and differ only in their vertex index.
        glVertexAttribDivisor(attribute, 1);
        offset += static_cast<std::size_t>(sizes[attribute]) * sizeof(float);
    }
    glBindVertexArray(0);

    // Frees a render texture's GPU storage when the texture goes. Added last, because the
    // destructor does not run when a constructor throws, and a listener added earlier would then
    // keep a dangling `this`.
    _targetListener =
        RenderTexture::OnDestroyed().AddListener([this](std::uint64_t id) { _targets.erase(id); });
}

GlRenderBackend::~GlRenderBackend() {
    RenderTexture::OnDestroyed().RemoveListener(_targetListener);
}

// The program is built before the map is touched, so when it throws, an earlier entry of that name
// stays as it was. Adding a name again replaces its program, and the empty name replaces the copy.
void GlRenderBackend::AddImageShader(const std::string& name, std::string_view fragmentSource) {
    _imageShaders[name] =
        MakeImageProgram(name.empty() ? "copy" : name, fragmentSource, std::nullopt);
}

std::unique_ptr<GlShaderProgram> GlRenderBackend::MakeImageProgram(const std::string& name,
                                                                   std::string_view fragmentSource,
                                                                   std::optional<int> pass) const {
    // For pass 2 the line is "const int _Pass = 2;". It goes ahead of the header, the fog code and
    // the body so that all of them can refer to it.
    const std::string passDeclaration =
        pass ? "const int _Pass = " + std::to_string(*pass) + ";\n" : "uniform int _Pass;\n";
    return std::make_unique<GlShaderProgram>(
        pass ? name + " pass " + std::to_string(*pass) : name, gl_shaders::BlitVertex,
        passDeclaration +
            Joined(Joined(gl_shaders::BlitFragmentHeader, gl_shaders::Fog), fragmentSource),
        _es);
}

// Programs are keyed by shader name, so two shaders with the same name share them. The returned
// reference stays good while other shaders are added, because std::map does not move its entries.
const std::vector<std::unique_ptr<GlShaderProgram>>& GlRenderBackend::PassesOf(
    const Shader& shader) {
    auto found = _shaderPasses.find(shader.Name());
    if (found != _shaderPasses.end()) {
        return found->second;
    }
    std::vector<std::unique_ptr<GlShaderProgram>> passes;
    try {
        for (int pass = 0; pass < shader.PassCount(); ++pass) {
            passes.push_back(MakeImageProgram(shader.Name(), shader.FragmentSource(), pass));
        }
    } catch (const std::runtime_error& e) {
        // One failing pass discards those already compiled, so a shader has all its passes or
        // none. The empty list is stored too, which keeps later calls from compiling and logging
        // again.
        Log::Error(e.what(), "GlRenderBackend");
        passes.clear();
    }
    return _shaderPasses.emplace(shader.Name(), std::move(passes)).first->second;
}

// Picks the program in this order: the copy without a material, then the pass of the material's
// shader asset, then a program added under the material's shader name.
GlShaderProgram& GlRenderBackend::ProgramFor(const Material* material, int pass) {
    GlShaderProgram& copy = *_imageShaders.at("");
    if (material == nullptr) {
        return copy;
    }
    if (material->ImageShader() != nullptr) {
        const auto& passes = PassesOf(*material->ImageShader());
        // With three passes, 0 to 2 are known. A negative or larger number copies, and so does any
        // pass of a shader that did not compile, since its list is empty.
        const bool known = pass >= 0 && pass < static_cast<int>(passes.size());
        return known ? *passes[pass] : copy;
    }
    auto found = _imageShaders.find(material->Shader());
    if (found == _imageShaders.end()) {
        Log::Warning("GlRenderBackend: no image shader \"" + material->Shader() +
                     "\"; copying instead");
        return copy;
    }
    return *found->second;
}

// The size is what ReadPixels uses when it reads the screen. The counters add up over the whole
// frame, blits included.
void GlRenderBackend::BeginFrame(int screenWidth, int screenHeight) {
    _screenWidth = screenWidth;
    _screenHeight = screenHeight;
    _drawCalls = 0;
    _triangles = 0;
}

void GlRenderBackend::EndFrame() {
    // Only meshes are swept here: render targets leave through the listener, and textures stay as
    // long as the backend.
    std::erase_if(_meshes, [](const auto& entry) { return entry.second.Source.expired(); });
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderBackend::BindTarget(RenderTexture* target, const Rect& viewport) {
    if (target != nullptr) {
        TargetFor(*target).BindForDrawing();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // Has to be on before Clear runs, or the clear would reach the whole target. DrawCamera and
    // Blit turn it off again at their end.
    glEnable(GL_SCISSOR_TEST);
    SetViewport(viewport);
}

void GlRenderBackend::Clear(const CameraPass& pass) {
    // The depth mask also governs glClear; with it off, the depth buffer would keep its old
    // values.
    glDepthMask(GL_TRUE);
    if (pass.Clear == CameraClearFlags::SolidColor) {
        glClearColor(pass.Background.r, pass.Background.g, pass.Background.b, pass.Background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (pass.Clear == CameraClearFlags::Depth) {
        // Any other flag clears nothing, so the colour and depth already in the target stay.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
}

// Opaque batches come first and write depth. Transparent batches and then particles are tested
// against that depth but do not write it, so they blend over the opaque picture and are hidden
// behind it.
void GlRenderBackend::DrawCamera(const CameraPass& pass) {
    BindTarget(pass.Target, pass.Viewport);
    Clear(pass);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);

    _meshProgram->Use();
    SetCameraUniforms(*_meshProgram, pass);
    // In a deferred pass the opaque surfaces are drawn with fog mode 0, through a changed copy of
    // the environment. The real fog is set again below, before the transparent batches.
    if (pass.Deferred) {
        SceneEnvironment withoutFog = pass.Environment;
        withoutFog.Fog = false;
        SetFog(*_meshProgram, withoutFog);
    }
    DrawBatches(pass.Opaque);
    SetFog(*_meshProgram, pass.Environment);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces no longer hide one another by depth, so the order of the batches
    // decides how they blend.
    glDepthMask(GL_FALSE);
    DrawBatches(pass.Transparent);
    if (!pass.Particles.empty()) {
        _particleProgram->Use();
        SetCameraUniforms(*_particleProgram, pass);
        DrawParticles(pass.Particles);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

// The program must be in use. A name it does not have gets location -1, which GL ignores, so one
// list serves both the mesh and the particle program.
void GlRenderBackend::SetCameraUniforms(GlShaderProgram& program, const CameraPass& pass) {
    program.Set("u_view", pass.View);
    program.Set("u_projection", pass.Projection);
    program.Set("u_lightDirection", pass.LightDirection);
    program.Set("u_lightColor", Rgb(pass.LightRadiance));
    program.Set("u_ambient", Rgb(pass.Environment.Ambient));
    SetFog(program, pass.Environment);
    program.Set("u_mainTexture", 0);
}

void GlRenderBackend::SetSurface(GlShaderProgram& program, const Material& material) {
    program.Set("u_color", material.GetColor());
    program.Set("u_emission", Rgb(Emission(material)));
    program.Set("u_lit", IsLit(material) ? 1 : 0);
    const std::string texture = material.GetTexture("_MainTex");
    // Binds to the active unit, which DrawCamera has set to 0. TextureFor may upload and bind a
    // texture of its own, but it runs before this bind.
    glBindTexture(GL_TEXTURE_2D, texture.empty() ? _white.Name() : TextureFor(texture));
}

void GlRenderBackend::DrawBatches(const std::vector<DrawBatch>& batches) {
    const Material* surface = nullptr;
    for (const DrawBatch& batch : batches) {
        // Uniforms and texture change only when the material object differs from the previous
        // batch's, so neighbours sharing one save the work. The pointer starts null on each call,
        // so nothing is carried over from another list.
        if (batch.Surface.get() != surface) {
            surface = batch.Surface.get();
            SetSurface(*_meshProgram, *surface);
        }
        const auto count = static_cast<GLsizei>(batch.Instances.size());
        glBindBuffer(GL_ARRAY_BUFFER, _instances.Name());
        // One buffer serves all batches: its contents are replaced each time, while draws already
        // issued keep the data they were given.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Matrix4x4)),
                     batch.Instances.data(), GL_STREAM_DRAW);
        const GlMesh& mesh = MeshFor(batch.Geometry);
        mesh.Bind();
        glDrawElementsInstanced(GL_TRIANGLES, mesh.IndexCount(), GL_UNSIGNED_INT, nullptr, count);
        ++_drawCalls;
        // A mesh of 36 indices drawn 10 times counts 36 / 3 * 10 = 120 triangles.
        _triangles += mesh.IndexCount() / 3 * count;
    }
}

// Expects the particle program in use with its camera uniforms set. A batch without a material is
// drawn white and untextured.
void GlRenderBackend::DrawParticles(const std::vector<ParticleBatch>& batches) {
    std::vector<float> data;
    glBindVertexArray(_particleArray.Name());
    for (const ParticleBatch& batch : batches) {
        const std::string texture =
            batch.Surface != nullptr ? batch.Surface->GetTexture("_MainTex") : std::string();
        _particleProgram->Set(
            "u_color", batch.Surface != nullptr ? batch.Surface->GetColor() : Color::white());
        _particleProgram->Set("u_textured", texture.empty() ? 0 : 1);
        glBindTexture(GL_TEXTURE_2D, texture.empty() ? _white.Name() : TextureFor(texture));
        // Keeps the capacity, so later batches reuse the memory.
        data.clear();
        for (const ParticleBatch::Quad& quad : batch.Quads) {
            data.insert(data.end(), {quad.Centre.x, quad.Centre.y, quad.Centre.z, quad.Size,
                                     quad.Colour.r, quad.Colour.g, quad.Colour.b, quad.Colour.a});
        }
        glBindBuffer(GL_ARRAY_BUFFER, _particleInstances.Name());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)),
                     data.data(), GL_STREAM_DRAW);
        const auto count = static_cast<GLsizei>(batch.Quads.size());
        // Four strip vertices make two triangles, hence the count of 2 per quad below.
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
        ++_drawCalls;
        _triangles += 2 * count;
    }
    glBindVertexArray(0);
}

void GlRenderBackend::Blit(const RenderTexture& source, RenderTexture* destination,
                           const Material* material, int pass, const Rect& viewport,
                           const ImageEffectCamera* camera) {
    GlShaderProgram& program = ProgramFor(material, pass);
    const Shader* shader = material != nullptr ? material->ImageShader().get() : nullptr;
    // The range of `pass` is tested before it is used as an index. Only shader assets can ask for
    // additive blending.
    const bool additive = shader != nullptr && pass >= 0 && pass < shader->PassCount() &&
                          shader->Passes()[pass].Blend == ShaderBlend::Additive;
    // Looked up before BindTarget, because making a target on first use leaves framebuffer 0
    // bound.
    const GLuint sourceTexture = TargetFor(source).ColourTexture();
    BindTarget(destination, viewport);
    glDisable(GL_DEPTH_TEST);
    if (additive) {
        glEnable(GL_BLEND);
        // Adds the result to what the destination holds: 0.25 over 0.5 gives 0.75.
        glBlendFunc(GL_ONE, GL_ONE);
    } else {
        glDisable(GL_BLEND);
    }
    program.Use();
    BindEffectInputs(program, material, camera);
    // BindEffectInputs may leave a higher unit active, so unit 0 is chosen again for the source.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sourceTexture);
    program.Set("_MainTex", 0);
    const auto width = static_cast<float>(source.Width());
    const auto height = static_cast<float>(source.Height());
    // A source of 200 by 100 gives (0.005, 0.01, 200, 100).
    program.Set("_MainTex_TexelSize", Vector4(1.0f / width, 1.0f / height, width, height));
    // Has an effect only where _Pass is a uniform. In programs built for one pass it is a
    // constant, and GL ignores the missing location.
    program.Set("_Pass", pass);
    if (material != nullptr) {
        // Runs after the values above, so a material property with the name of a float or vec4
        // uniform overrides them.
        program.SetMaterialProperties(*material);
    }
    // A core profile cannot draw with vertex array 0. This one has no attributes, so the shader
    // has only the vertex index to place the triangle's corners.
    glBindVertexArray(_emptyArray.Name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    ++_drawCalls;
    ++_triangles;
}

void GlRenderBackend::BindEffectInputs(GlShaderProgram& program, const Material* material,
                                       const ImageEffectCamera* camera) {
    int unit = 1;
    // Unit 0 is kept for the blit's source. Each texture bound here takes the next unit, and those
    // the program does not use are skipped without taking one.
    auto bind = [&](const std::string& uniform, GLuint texture) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, texture);
        program.Set(uniform, unit);
        ++unit;
    };
    if (material != nullptr) {
        for (const auto& [property, id] : material->RenderTextures()) {
            if (program.HasUniform(property)) {
                // Only the id is known here, so no target can be made. One that was never drawn,
                // or whose texture was destroyed, reads as transparent black.
                auto found = _targets.find(id);
                bind(property,
                     found != _targets.end() ? found->second->ColourTexture() : _clear.Name());
            }
        }
    }
    // Without a camera the projection and fog uniforms keep the values last set in this program.
    if (camera == nullptr) {
        return;
    }
    if (camera->Picture != nullptr && program.HasUniform("_CameraDepthTexture")) {
        const GLuint depth = TargetFor(*camera->Picture).DepthTexture();
        // A target without depth reads as 1 everywhere, the depth of the far plane.
        bind("_CameraDepthTexture", depth != 0 ? depth : _white.Name());
    }
    // Near 0.5 and far 100 give (1, 0.5, 100, 0.01).
    program.Set("_ProjectionParams", Vector4(1.0f, camera->NearClipPlane, camera->FarClipPlane,
                                             1.0f / camera->FarClipPlane));
    SetFog(program, camera->Environment);
}

// A null source reads the screen at the size given to BeginFrame.
std::optional<Rgba8Image> GlRenderBackend::ReadPixels(const RenderTexture* source) {
    const int width = source != nullptr ? source->Width() : _screenWidth;
    const int height = source != nullptr ? source->Height() : _screenHeight;
    glBindFramebuffer(GL_READ_FRAMEBUFFER,
                      source != nullptr ? TargetFor(*source).Framebuffer() : 0);
    if (source == nullptr && !_es) {
        // The back buffer is undefined once the buffers are swapped, so the screen has to be read
        // before that.
        glReadBuffer(GL_BACK);
    }
    Rgba8Image image{width, height,
                     std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    FlipRows(image.Pixels, width, height);
    return image;
}

// The reference holds until EndFrame sweeps the entry or a new mesh takes over its address.
const GlMesh& GlRenderBackend::MeshFor(const std::shared_ptr<const Mesh>& mesh) {
    CachedMesh& cached = _meshes[mesh.get()];
    // An address can come back for a new mesh once the old one is gone.
    if (cached.Gpu == nullptr || cached.Source.expired()) {
        cached.Source = mesh;
        cached.Gpu = std::make_unique<GlMesh>(*mesh, _instances);
    }
    return *cached.Gpu;
}

GLuint GlRenderBackend::TextureFor(const std::string& name) {
    auto found = _textures.find(name);
    if (found != _textures.end()) {
        return found->second ? found->second.Name() : _white.Name();
    }
    // The entry is made before anything can fail. Left empty, it marks the name as failed, so
    // later calls return white without reading the disk or logging again.
    GlTexture& texture = _textures[name];
    if (!AssetStore::IsSafeName(name) || _assetsRoot.empty()) {
        Log::Warning("GlRenderBackend: the texture \"" + name +
                     "\" is not a name below the assets folder; drawn white");
        return _white.Name();
    }
    const std::filesystem::path file = _assetsRoot / (name + ".png");
    int width = 0;
    int height = 0;
    int channels = 0;
    // The 4 makes stb_image return RGBA whatever the file holds; `channels` receives the file's
    // own count and is not used.
    stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        Log::Warning("GlRenderBackend: cannot read the texture; drawn white", file.string());
        return _white.Name();
    }
    std::vector<std::uint8_t> rows(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(pixels);
    // stb_image gives the top row first, while GL takes the first row as the bottom one.
    FlipRows(rows, width, height);
    texture = GlTexture::Create();
    UploadRgba(texture.Name(), width, height, rows.data(), true);
    return texture.Name();
}

// Size, format and depth are read only when the target is made. If making it throws, a null entry
// stays behind and the next call tries again.
GlRenderTarget& GlRenderBackend::TargetFor(const RenderTexture& texture) {
    auto& target = _targets[texture.Id()];
    if (target == nullptr) {
        const bool halfFloat =
            texture.Format() == RenderTextureFormat::RgbaHalf && _halfFloatTargets;
        target = std::make_unique<GlRenderTarget>(texture.Width(), texture.Height(),
                                                  texture.HasDepth(), halfFloat);
    }
    return *target;
}

}  // namespace mm
