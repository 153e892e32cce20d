/*
 * Turns the scene into passes for the backend and runs the cameras' image effects. For each
 * camera, Gather collects the scene's contents, MakePass culls and sorts them into batches, and
 * Draw sends the pass to the backend, either straight to the camera's target or through a
 * temporary picture. RunEffectChain hands that picture from effect to effect, and the chain
 * members it sets tell Blit where the chain ends and which camera it serves. Particles are moved
 * separately in AfterUpdate, so they advance even when nothing is drawn. Statistics build up in
 * MakePass, while draw and triangle counts are taken from the backend after drawing.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/LogCurrentException.h"
#include "engine/input/Screen.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/window/PngFile.h"

namespace mm {

namespace {

// What the cameras of one frame draw from.
struct Contents {
    std::vector<Camera*> Cameras;
    // Points at the scene's own list, so a Contents is used at once and not kept; the cameras are
    // copied because they get sorted.
    const std::vector<Renderer*>* Renderers = nullptr;
    const Light* Sun = nullptr;
    const RenderSettings* Settings = nullptr;
};

Contents Gather(SceneContents& scene) {
    // Must come first, since the lists read below are the refreshed ones.
    scene.Refresh();
    Contents contents;
    contents.Cameras = scene.Cameras();
    contents.Renderers = &scene.Renderers();
    for (const Light* light : scene.Lights()) {
        // The brightest light becomes the sun. The comparison is strict, so of two equally bright
        // lights the first found stays.
        if (contents.Sun == nullptr ||
            light->Radiance().grayscale() > contents.Sun->Radiance().grayscale()) {
            contents.Sun = light;
        }
    }
    if (!scene.Settings().empty()) {
        contents.Settings = scene.Settings().front();
    }
    // Lower depths draw first, and cameras of equal depth keep their scene order.
    std::stable_sort(contents.Cameras.begin(), contents.Cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return contents;
}

// Decided by the shader's name or by the colour: an alpha of 0.5 makes a material transparent
// whatever its shader. The result picks between grouping by mesh and material and sorting by
// depth.
bool IsTransparent(const Material& material) {
    const std::string& shader = material.Shader();
    return shader.find("Transparent") != std::string::npos ||
           shader.find("Particles") != std::string::npos || material.GetColor().a < 1.0f;
}

const std::shared_ptr<const Material>& DefaultMaterial() {
    // One shared instance, because batches compare materials by pointer: renderers without a
    // material can then still share a batch.
    static const std::shared_ptr<const Material> material = std::make_shared<Material>();
    return material;
}

// A skinned renderer carries its mesh itself, a mesh renderer takes it from the MeshFilter beside
// it. Null for other kinds or a missing filter, which makes PassBuilder::Add skip the renderer.
std::shared_ptr<const Mesh> MeshOf(const Renderer& renderer) {
    if (const auto* skinned = ComponentCast<SkinnedMeshRenderer>(&renderer)) {
        return skinned->SharedMesh();
    }
    if (ComponentCast<MeshRenderer>(&renderer) != nullptr) {
        const auto* filter = renderer.GetComponent<MeshFilter>();
        return filter != nullptr ? filter->SharedMesh() : nullptr;
    }
    return nullptr;
}

std::shared_ptr<const Material> MaterialOf(const Renderer& renderer) {
    auto material = renderer.SharedMaterial();
    return material != nullptr ? material : DefaultMaterial();
}

// Adds an instance to the last batch when it shows the same mesh with the same material and
// has room, otherwise starts a new batch.
void AppendInstance(std::vector<DrawBatch>& batches, std::shared_ptr<const Mesh> mesh,
                    std::shared_ptr<const Material> material, const Matrix4x4& placement) {
    // Looks at the last batch alone, so the order of the instances is kept. If the limit were 100,
    // 250 equal instances would become batches of 100, 100 and 50.
    if (batches.empty() || batches.back().Geometry != mesh || batches.back().Surface != material ||
        batches.back().Instances.size() == DrawBatch::MaxInstances) {
        batches.push_back({std::move(mesh), std::move(material), {}});
    }
    batches.back().Instances.push_back(placement);
}

// Collects one camera's visible renderers into batches.
class PassBuilder {
public:
    // Projection times view maps world space to clip space, so the frustum can test world bounds
    // directly.
    PassBuilder(const Matrix4x4& view, const Matrix4x4& projection)
        : _view(view), _frustum(projection * view) {}

    void Add(const Renderer& renderer, RenderStatistics& statistics) {
        const Bounds bounds = renderer.WorldBounds();
        // Culling comes before the mesh is looked up, so a renderer without a mesh counts as
        // culled when outside the view and is not counted at all when inside.
        if (!_frustum.Intersects(bounds)) {
            ++statistics.CulledRenderers;
            return;
        }
        if (const auto* particles = ComponentCast<ParticleSystemRenderer>(&renderer)) {
            AddParticles(*particles, bounds, statistics);
            return;
        }
        auto mesh = MeshOf(renderer);
        if (mesh == nullptr || mesh->TriangleCount() == 0) {
            return;
        }
        ++statistics.VisibleRenderers;
        auto material = MaterialOf(renderer);
        const Matrix4x4& placement = renderer.GetTransform().LocalToWorldMatrix();
        if (IsTransparent(*material)) {
            _transparent.push_back(
                {Depth(bounds.center), std::move(mesh), std::move(material), placement});
            return;
        }
        // Taken before the pointers are moved below. The batch in the map holds shared ownership
        // of both, so these addresses cannot be reused while the key exists.
        const Key key{mesh.get(), material.get()};
        auto [found, added] = _opaqueByKey.try_emplace(key);
        if (added) {
            found->second.Geometry = std::move(mesh);
            found->second.Surface = std::move(material);
            // The map has no defined order, so this list remembers when each pair was first seen
            // and keeps the drawing order the same from frame to frame.
            _opaqueOrder.push_back(key);
        }
        found->second.Instances.push_back(placement);
    }

    // Moves the collected items into the pass, so it is called once, after the last Add.
    void Finish(CameraPass& pass) {
        // A group in the map may exceed MaxInstances; AppendInstance splits it here.
        for (const Key& key : _opaqueOrder) {
            DrawBatch& batch = _opaqueByKey[key];
            for (const Matrix4x4& placement : batch.Instances) {
                AppendInstance(pass.Opaque, batch.Geometry, batch.Surface, placement);
            }
        }
        // Blending needs what lies behind to be drawn first, so depths 2, 9, 5 are drawn as 9, 5,
        // 2. Equal depths keep the order they were added in.
        std::stable_sort(_transparent.begin(), _transparent.end(),
                         [](const auto& a, const auto& b) { return a.Depth > b.Depth; });
        for (auto& item : _transparent) {
            // Instances merge just when they are neighbours after sorting: meshes A, B, A stay
            // three batches, since joining the two A would break the depth order.
            AppendInstance(pass.Transparent, std::move(item.Geometry), std::move(item.Surface),
                           item.Placement);
        }
        // Whole systems are ordered by the depth of their bounds' centre; the quads of two
        // overlapping systems are not interleaved.
        std::stable_sort(_particles.begin(), _particles.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (auto& [depth, batch] : _particles) {
            pass.Particles.push_back(std::move(batch));
        }
    }

private:
    using Key = std::pair<const void*, const void*>;
    // The standard library has no hash for pairs. The factor makes the order of the two pointers
    // count.
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<const void*>()(key.first) * 31 + std::hash<const void*>()(key.second);
        }
    };
    struct Sorted {
        float Depth;
        std::shared_ptr<const Mesh> Geometry;
        std::shared_ptr<const Material> Surface;
        Matrix4x4 Placement;
    };

    float Depth(const Vector3& world) const { return _view.MultiplyPoint3x4(world).z; }

    // Builds one batch per system, with its quads sorted from large depth to small.
    void AddParticles(const ParticleSystemRenderer& renderer, const Bounds& bounds,
                      RenderStatistics& statistics) {
        const ParticleSystem* system = renderer.System();
        if (system == nullptr || system->ParticleCount() == 0) {
            return;
        }
        ++statistics.VisibleRenderers;
        statistics.Particles += system->ParticleCount();
        // The material may be null here and is not replaced by the default one, because a null
        // material has a meaning of its own for particles.
        ParticleBatch batch{renderer.SharedMaterial(), {}};
        std::vector<std::pair<float, ParticleBatch::Quad>> quads;
        quads.reserve(system->Particles().size());
        for (const Particle& particle : system->Particles()) {
            const Vector3 centre = system->WorldPosition(particle);
            // Position and colour are worked out now, so the batch does not depend on the system
            // afterwards.
            quads.push_back(
                {Depth(centre), {centre, particle.Size, system->CurrentColor(particle)}});
        }
        std::stable_sort(quads.begin(), quads.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        batch.Quads.reserve(quads.size());
        for (const auto& [depth, quad] : quads) {
            batch.Quads.push_back(quad);
        }
        _particles.emplace_back(Depth(bounds.center), std::move(batch));
    }

    Matrix4x4 _view;
    Frustum _frustum;
    std::unordered_map<Key, DrawBatch, KeyHash> _opaqueByKey;
    std::vector<Key> _opaqueOrder;
    std::vector<Sorted> _transparent;
    std::vector<std::pair<float, ParticleBatch>> _particles;
};

// Turns a camera's settings and the gathered contents into a complete pass, adding to the
// statistics. Without a sun or settings, the pass keeps its own default light and environment.
CameraPass MakePass(const Camera& camera, const Contents& contents, RenderStatistics& statistics) {
    CameraPass pass;
    pass.View = camera.WorldToCameraMatrix();
    pass.Projection = camera.ProjectionMatrix();
    pass.Position = camera.GetTransform().Position();
    pass.Viewport = camera.PixelRect();
    // A plain pointer, null for the screen; the camera's texture must outlive the pass.
    pass.Target = camera.TargetTexture().get();
    pass.Clear = camera.ClearFlags();
    pass.Background = camera.BackgroundColor();
    pass.Deferred = camera.GetRenderingPath() == RenderingPath::Deferred;
    if (contents.Sun != nullptr) {
        pass.LightDirection = contents.Sun->GetTransform().Forward().normalized();
        pass.LightRadiance = contents.Sun->Radiance();
    }
    if (contents.Settings != nullptr) {
        pass.Environment = contents.Settings->Environment();
    }
    // Needs the view and projection set above.
    PassBuilder builder(pass.View, pass.Projection);
    for (const Renderer* renderer : *contents.Renderers) {
        builder.Add(*renderer, statistics);
    }
    builder.Finish(pass);
    ++statistics.Cameras;
    return pass;
}

// None while the quality level turns image effects off.
std::vector<ImageEffect*> EffectsOf(const Camera& camera) {
    if (!QualitySettings::Current().ImageEffects) {
        return {};
    }
    std::vector<ImageEffect*> effects = camera.GetSceneObject().GetComponents<ImageEffect>();
    // Disabled effects are dropped without changing the order of the rest, which is the order the
    // chain runs in.
    std::erase_if(effects, [](const ImageEffect* effect) { return !effect->IsActiveAndEnabled(); });
    return effects;
}

// The size a camera's picture is drawn at: its viewport's, scaled by the quality level when it
// clears to a solid colour (what it draws over cannot be scaled with it).
std::pair<int, int> PictureSize(const CameraPass& pass) {
    // Sizes are cut to whole pixels and kept at 1 or more: at scale 0.5 a viewport of 801 by 601
    // gives 400 by 300, and one of 1 by 1 stays 1 by 1.
    const float scale =
        pass.Clear == CameraClearFlags::SolidColor ? QualitySettings::Current().RenderScale : 1.0f;
    return {std::max(1, static_cast<int>(pass.Viewport.width * scale)),
            std::max(1, static_cast<int>(pass.Viewport.height * scale))};
}

// Null stands for the screen, whose size is taken as at least 1 by 1.
Rect WholeOf(const RenderTexture* texture) {
    if (texture == nullptr) {
        return {0.0f, 0.0f, static_cast<float>(std::max(Screen::Width(), 1)),
                static_cast<float>(std::max(Screen::Height(), 1))};
    }
    return {0.0f, 0.0f, static_cast<float>(texture->Width()),
            static_cast<float>(texture->Height())};
}

}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<IRenderBackend> backend) : _backend(std::move(backend)) {
    // Tests the member, since the parameter has already been moved from.
    if (_backend == nullptr) {
        throw std::invalid_argument("RenderSystem: needs a backend");
    }
}

// From the live list rather than the scene walk, which a headless game never needs.
void RenderSystem::AfterUpdate() {
    const std::vector<ParticleSystem*>& live = ParticleSystem::Live();
    for (std::size_t i = 0; i < live.size(); ++i) {
        ParticleSystem* system = live[i];
        system->Simulate(system->UseUnscaledTime() ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }
}

void RenderSystem::Render() {
    // With nobody looking, the frame is skipped and its statistics read zero instead of keeping
    // the last frame's.
    if (!_backend->IsLookedAt()) {
        _statistics = {};
        return;
    }
    _backend->BeginFrame(std::max(Screen::Width(), 1), std::max(Screen::Height(), 1));
    // Cleared before the passes are built, because MakePass adds to it camera by camera.
    _statistics = {};
    // Gathered once, so all cameras of the frame draw from the same contents.
    const Contents contents = Gather(_scene);
    for (Camera* camera : contents.Cameras) {
        Draw(*camera, MakePass(*camera, contents, _statistics));
    }
    _backend->EndFrame();
    TakeDrawCounts();
}

// Draws one camera outside the frame loop. Its counts are added to the current statistics, which
// are not cleared here.
void RenderSystem::RenderCamera(Camera& camera) {
    Draw(camera, MakePass(camera, Gather(_scene), _statistics));
    TakeDrawCounts();
}

const std::vector<Camera*>& RenderSystem::Cameras() {
    // Kept in a member so that the returned reference outlives the call; the next call replaces
    // the list.
    _cameras = Gather(_scene).Cameras;
    return _cameras;
}

CameraPass RenderSystem::BuildPass(const Camera& camera) {
    // Building a pass just to look at it leaves the frame's statistics alone.
    RenderStatistics ignored;
    return MakePass(camera, Gather(_scene), ignored);
}

void RenderSystem::TakeDrawCounts() {
    // Replaces the counts instead of adding, as the backend does the summing.
    _statistics.DrawCalls = _backend->DrawCalls();
    _statistics.Triangles = _backend->Triangles();
}

void RenderSystem::Draw(Camera& camera, CameraPass pass) {
    // Saved first, because the pass's viewport is replaced when it draws into a temporary picture,
    // and the final copy needs the original place.
    const Rect viewport = pass.Viewport;
    const auto [width, height] = PictureSize(pass);
    const bool effects = !EffectsOf(camera).empty();
    // With no effects and no scaling the camera draws straight to its target, which saves a
    // texture and a copy.
    if (!effects && width == static_cast<int>(viewport.width) &&
        height == static_cast<int>(viewport.height)) {
        _backend->DrawCamera(pass);
        return;
    }
    // The half-float format is used just when effects will read the picture and the camera allows
    // it.
    const RenderTextureFormat format =
        effects && camera.AllowHdr() ? RenderTextureFormat::RgbaHalf : RenderTextureFormat::Rgba8;
    auto picture = RenderTexture::GetTemporary(width, height, true, format);
    pass.Target = picture.get();
    // The picture holds this camera alone, so it is filled from its corner rather than at the
    // camera's place on the target.
    pass.Viewport = WholeOf(picture.get());
    if (pass.Clear != CameraClearFlags::SolidColor) {
        // A fresh texture holds nothing to draw over.
        pass.Clear = CameraClearFlags::SolidColor;
        pass.Background = Color::clear();
    }
    _backend->DrawCamera(pass);
    if (effects) {
        // Ownership of the picture passes to the chain, which releases it.
        RunEffectChain(camera, pass, std::move(picture), viewport);
        return;
    }
    // Stretches the picture over the camera's viewport: 400 by 300 drawn at scale 0.5 fills 800 by
    // 600.
    _backend->Blit(*picture, camera.TargetTexture().get(), nullptr, -1, viewport, nullptr);
    RenderTexture::ReleaseTemporary(std::move(picture));
}

// Runs the effects in order, each reading the picture the one before it wrote. With three effects,
// the drawn picture goes to a first temporary, then to a second, then to the camera's target.
void RenderSystem::RunEffectChain(Camera& camera, const CameraPass& pass,
                                  std::shared_ptr<RenderTexture> picture,
                                  const Rect& cameraViewport) {
    const std::vector<ImageEffect*> effects = EffectsOf(camera);
    // Set before the effects run, because Blit reads these members when an effect calls it.
    _chainEnd = camera.TargetTexture().get();
    _chainViewport = cameraViewport;
    // The camera's own picture, with its depth, stays for the whole chain.
    const std::shared_ptr<RenderTexture> drawn = picture;
    _chainCamera = {drawn.get(), camera.NearClipPlane(), camera.FarClipPlane(), pass.Environment};
    _inChain = true;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        const bool last = i + 1 == effects.size();
        // The last effect gets no temporary and writes to the chain's end, where null means the
        // screen.
        auto next = last ? nullptr
                         : RenderTexture::GetTemporary(picture->Width(), picture->Height(), false,
                                                       picture->Format());
        RenderTexture* destination = last ? _chainEnd : next.get();
        try {
            effects[i]->OnRenderImage(*picture, destination);
        } catch (...) {
            // The picture still reaches its destination, without this effect.
            LogCurrentException(effects[i]->ToString());
            Blit(*picture, destination, nullptr, -1);
        }
        // An intermediate picture is released as soon as it has been read, so no more than two
        // exist besides the drawn one, which the chain camera still refers to.
        if (picture != drawn) {
            RenderTexture::ReleaseTemporary(std::move(picture));
        }
        picture = std::move(next);
    }
    // From here on a Blit to the same target covers all of it again, without camera data.
    _inChain = false;
    _chainCamera = {};
    RenderTexture::ReleaseTemporary(drawn);
}

// Copies a texture through a material. Effects use it inside a chain, and it also works outside
// one.
void RenderSystem::Blit(const RenderTexture& source, RenderTexture* destination,
                        const Material* material, int pass) {
    if (&source == destination) {
        throw std::logic_error("Graphics::Blit: a texture cannot be its own destination");
    }
    // At the end of a chain the result belongs in the camera's viewport, which may be just a part
    // of the target; elsewhere the whole destination is filled.
    const bool chainEnd = _inChain && destination == _chainEnd;
    const Rect viewport = chainEnd ? _chainViewport : WholeOf(destination);
    const ImageEffectCamera* camera = _inChain ? &_chainCamera : nullptr;
    const Shader* shader = material != nullptr ? material->ImageShader().get() : nullptr;
    // Without an image shader there are no passes to count, so the pass number goes to the backend
    // unchecked.
    if (shader == nullptr) {
        _backend->Blit(source, destination, material, pass, viewport, camera);
        return;
    }
    // -1 stands for every pass, so a shader with two passes accepts -1, 0 and 1.
    if (pass < -1 || pass >= shader->PassCount()) {
        throw std::out_of_range("Graphics::Blit: the shader \"" + shader->Name() +
                                "\" has no pass " + std::to_string(pass));
    }
    // The range is half open: for two passes, -1 gives 0 to 2 and pass 1 gives 1 to 2.
    const int first = pass == -1 ? 0 : pass;
    const int end = pass == -1 ? shader->PassCount() : pass + 1;
    for (int each = first; each < end; ++each) {
        // Each pass reads the same source, not the result of the pass before it.
        _backend->Blit(source, destination, material, each, viewport, camera);
    }
}

std::optional<Rgba8Image> RenderSystem::ReadPixels(const RenderTexture* source) {
    return _backend->ReadPixels(source);
}

// Null reads the screen, so this saves what the last frame left there.
bool RenderSystem::WriteScreenshot(const std::filesystem::path& file) {
    return WriteImage(_backend->ReadPixels(nullptr), file);
}

std::optional<Rgba8Image> RenderSystem::RenderCameraToImage(Camera& camera, int width, int height) {
    auto target = std::make_shared<RenderTexture>(width, height, true);
    // The camera borrows the new target for one drawing and gets its own back before the pixels
    // are read. The local pointer keeps the target alive until then.
    auto previous = camera.TargetTexture();
    camera.SetTargetTexture(target);
    RenderCamera(camera);
    camera.SetTargetTexture(std::move(previous));
    return _backend->ReadPixels(target.get());
}

bool RenderSystem::WriteCameraScreenshot(Camera& camera, int width, int height,
                                         const std::filesystem::path& file) {
    return WriteImage(RenderCameraToImage(camera, width, height), file);
}

// Shared end of both screenshot functions: false when there is no image, otherwise whatever the
// file writer reports.
bool RenderSystem::WriteImage(std::optional<Rgba8Image> image, const std::filesystem::path& file) {
    if (!image) {
        Log::Warning("RenderSystem: this backend keeps no pictures, so no screenshot is written",
                     file.string());
        return false;
    }
    return PngFile::Write(file, *image);
}

}  // namespace mm
