/*
 * Makes meshes between the eye and the mouse translucent by swapping in a private copy of their
 * material, and gives the original back once they are opaque again. A late update refreshes the
 * candidate list, turns points round the mouse's body into world-space targets and hands both to
 * the fade step, which tests the candidates' triangles against the segments to those targets. The
 * list of faded renderers carries opacity from frame to frame; disabling the component empties it.
 */
#include "game/run/WallFade.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/labyrinth/LabyrinthBox.h"
#include "game/labyrinth/LabyrinthBuilder.h"
#include "game/run/RunCamera.h"
#include "game/run/RunController.h"

namespace mm::game {

namespace {

// Points round the mouse's visible body the camera must see, in its own space above its feet (it
// runs along -z): the middle, above the ears, before the nose, behind the rump and beside both
// flanks, a little outside the body, so that a hedge fades before it covers the outline. The
// visible body leans into a swipe ahead of the heading.
constexpr Vector3 BodyPoints[] = {{0, 0.15f, 0},     {0, 0.6f, 0},      {0, 0.2f, -0.55f},
                                  {0, 0.15f, 0.45f}, {0.35f, 0.25f, 0}, {-0.35f, 0.25f, 0}};

// Möller and Trumbore: whether the segment from `from` along `along` (t in 0..1) meets the
// triangle.
bool SegmentMeetsTriangle(const Vector3& from, const Vector3& along, const Vector3& a,
                          const Vector3& b, const Vector3& c) {
    constexpr float Parallel = 1e-8f;
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 p = Vector3::Cross(along, ac);
    const float determinant = Vector3::Dot(ab, p);
    // Near zero, the segment runs parallel to the triangle or the triangle has no area, and the
    // division below would blow up. Both signs pass, so a triangle is met from its back too, as
    // when the eye is inside a hedge.
    if (std::fabs(determinant) < Parallel) {
        return false;
    }
    const float inverse = 1.0f / determinant;
    const Vector3 toFrom = from - a;
    // u and v weigh the corners b and c; the point is inside while neither is negative and their
    // sum is at most 1.
    const float u = Vector3::Dot(toFrom, p) * inverse;
    if (u < 0.0f || u > 1.0f) {
        return false;
    }
    const Vector3 q = Vector3::Cross(toFrom, ab);
    const float v = Vector3::Dot(along, q) * inverse;
    if (v < 0.0f || u + v > 1.0f) {
        return false;
    }
    const float t = Vector3::Dot(ac, q) * inverse;
    // The direction is not normalised, so t = 1 is the segment's end: a wall beyond the target
    // gives t > 1 and does not count.
    return t >= 0.0f && t <= 1.0f;
}

Bounds AroundSegments(const Vector3& from, std::span<const Vector3> to) {
    // Starts as a point at the eye, so the box holds nothing but the segments' ends, and therefore
    // the whole segments.
    Bounds bounds(from, Vector3::zero());
    for (const Vector3& end : to) {
        bounds.Encapsulate(end);
    }
    return bounds;
}

}  // namespace

bool WallFade::Crosses(const Renderer& renderer, const Vector3& from, std::span<const Vector3> to) {
    // The cheap test in world space comes first, so that few meshes have their triangles walked.
    if (to.empty() || !renderer.WorldBounds().Intersects(AroundSegments(from, to))) {
        return false;
    }
    const auto* filter = renderer.GetComponent<MeshFilter>();
    const Mesh* mesh = filter != nullptr ? filter->SharedMesh().get() : nullptr;
    if (mesh == nullptr) {
        return false;
    }
    // In the mesh's own space; a triangle outside the box round all the segments meets none.
    const Transform& transform = renderer.GetTransform();
    // Moving the few segment ends into mesh space spares transforming each vertex, and straight
    // segments stay straight under the transform.
    const Vector3 start = transform.InverseTransformPoint(from);
    std::vector<Vector3> along;
    along.reserve(to.size());
    Bounds reach(start, Vector3::zero());
    for (const Vector3& end : to) {
        const Vector3 local = transform.InverseTransformPoint(end);
        along.push_back(local - start);
        reach.Encapsulate(local);
    }
    const auto vertices = mesh->Vertices();
    const auto indices = mesh->Indices();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3& a = vertices[indices[i]];
        const Vector3& b = vertices[indices[i + 1]];
        const Vector3& c = vertices[indices[i + 2]];
        Bounds triangle(a, Vector3::zero());
        triangle.Encapsulate(b);
        triangle.Encapsulate(c);
        if (!triangle.Intersects(reach)) {
            continue;
        }
        for (const Vector3& segment : along) {
            if (SegmentMeetsTriangle(start, segment, a, b, c)) {
                return true;
            }
        }
    }
    return false;
}

void WallFade::Fade(const Vector3& eye, std::span<const Vector3> targets,
                    std::span<Renderer* const> candidates, float seconds) {
    _inTheWay.clear();
    for (Renderer* renderer : candidates) {
        if (renderer->IsActiveAndEnabled() && Crosses(*renderer, eye, targets)) {
            _inTheWay.push_back(renderer);
            const std::shared_ptr<Material> original = renderer->SharedMaterial();
            // A renderer already fading wears its copy; recording that as the original would lose
            // the real material. Materials that are translucent to begin with are left alone, as
            // the fade starts from and returns to 1.
            if (find(*renderer) == nullptr && original != nullptr &&
                original->GetColor().a >= 1.0f) {
                // The original may be shared with other renderers, which would fade as well if its
                // own alpha were changed.
                _faded.push_back({Ref<Renderer>(renderer), original,
                                  std::make_shared<Material>(*original), 1.0f});
                renderer->SetSharedMaterial(_faded.back().Copy);
            }
        }
    }
    // With the defaults and a frame of 0.016 s the step is 0.8 * 0.016 / 0.08 = 0.16, so going
    // from 1 to 0.2 takes five frames. A fade time of zero or less jumps the whole way at once.
    const float step = FadeSeconds > 0.0f ? (1.0f - FadedAlpha) * seconds / FadeSeconds : 1.0f;
    // Walks the faded list, not the candidates, so a renderer that has left the candidates still
    // fades back in.
    for (Faded& faded : _faded) {
        Renderer* renderer = faded.Drawn.Get();
        if (renderer == nullptr) {
            continue;
        }
        const bool inWay =
            std::find(_inTheWay.begin(), _inTheWay.end(), renderer) != _inTheWay.end();
        faded.Alpha =
            inWay ? std::max(FadedAlpha, faded.Alpha - step) : std::min(1.0f, faded.Alpha + step);
        // Read from the original again on each call, so only the alpha differs from it.
        Color colour = faded.Original->GetColor();
        colour.a = faded.Alpha;
        faded.Copy->SetColor(colour);
        if (faded.Alpha >= 1.0f) {
            renderer->SetSharedMaterial(faded.Original);
        }
    }
    // Drops destroyed renderers and those just given their original back. With zero seconds a new
    // entry stays at 1 and goes in the same call.
    std::erase_if(_faded, [](const Faded& faded) { return !faded.Drawn || faded.Alpha >= 1.0f; });
}

float WallFade::AlphaOf(const Renderer& renderer) const {
    const auto found = std::find_if(_faded.begin(), _faded.end(), [&renderer](const Faded& f) {
        return f.Drawn.Get() == &renderer;
    });
    return found != _faded.end() ? found->Alpha : 1.0f;
}

// The pointer holds only until the list next grows or shrinks.
WallFade::Faded* WallFade::find(const Renderer& renderer) {
    for (Faded& faded : _faded) {
        if (faded.Drawn.Get() == &renderer) {
            return &faded;
        }
    }
    return nullptr;
}

void WallFade::LateUpdate() {
    // Nobody sees a headless game's frames, and looking for walls in the way was half its frame.
    if (const auto* render = Engine::FindSystem<RenderSystem>();
        render != nullptr && !render->Backend().IsLookedAt()) {
        return;
    }
    const auto* camera = GetComponent<RunCamera>();
    const Transform* mouse = camera != nullptr ? camera->Tracked() : nullptr;
    if (mouse == nullptr) {
        return;
    }
    gatherCandidates();
    // Follows the visible body where there is such a child, since it leans apart from the mouse's
    // own transform.
    const Transform* body = mouse->Find("Armature");
    const Transform& drawn = body != nullptr ? *body : *mouse;
    Vector3 targets[std::size(BodyPoints)];
    std::transform(std::begin(BodyPoints), std::end(BodyPoints), targets,
                   [&drawn](const Vector3& point) { return drawn.TransformPoint(point); });
    Fade(GetTransform().Position(), targets, _candidates, Time::UnscaledDeltaTime());
}

void WallFade::gatherCandidates() {
    // The candidates are raw pointers, so they must be gathered anew after a change of the tree,
    // before the fade uses them.
    if (_gatheredAt == SceneObject::HierarchyVersion()) {
        return;
    }
    // Stamped before the run is looked up: without a run the list stays empty until the tree
    // changes again.
    _gatheredAt = SceneObject::HierarchyVersion();
    _candidates.clear();
    const auto* run = GetComponentInParent<RunController>();
    if (run == nullptr) {
        return;
    }
    for (const Ref<LabyrinthBox>& box : run->Builder().LabyrinthBoxes()) {
        if (box) {
            const auto drawn = box->GetComponentsInChildren<MeshRenderer>();
            _candidates.insert(_candidates.end(), drawn.begin(), drawn.end());
        }
    }
}

// No late updates follow to finish a fade, so the originals go back at once.
void WallFade::OnDisable() {
    restoreAll();
}

void WallFade::restoreAll() {
    for (Faded& faded : _faded) {
        if (Renderer* renderer = faded.Drawn.Get()) {
            renderer->SetSharedMaterial(faded.Original);
        }
    }
    _faded.clear();
}

}  // namespace mm::game
