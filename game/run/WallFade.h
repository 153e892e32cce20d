#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace mm::game {

// Fades the labyrinth's walls, hedges and trees that come between the run camera and the mouse,
// or that hold the camera inside them, and brings them back once the view is clear. The camera
// keeps its path; the player always sees the mouse and never the inside of a hedge.
class WallFade final : public Component {
public:
    // The opacity of a wall in the way.
    float FadedAlpha = 0.2f;
    // Real seconds of a whole fade, out or in: slow motion does not slow it.
    float FadeSeconds = 0.08f;

    // One frame: the renderers among `candidates` whose triangles cross a segment from `eye` to
    // one of `targets` fade out, the others fade back in.
    void Fade(const Vector3& eye, std::span<const Vector3> targets,
              std::span<Renderer* const> candidates, float seconds);
    // The opacity the renderer is drawn with now: 1 unless it is fading.
    float AlphaOf(const Renderer& renderer) const;

    // Whether a segment from `from` to one of `to` crosses a triangle of the renderer's mesh.
    static bool Crosses(const Renderer& renderer, const Vector3& from, std::span<const Vector3> to);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Faded {
        Ref<Renderer> Drawn;
        std::shared_ptr<Material> Original;
        std::shared_ptr<Material> Copy;
        float Alpha = 1.0f;
    };

    Faded* find(const Renderer& renderer);
    void restoreAll();
    // The meshes of the boxes the run has laid, again whenever the scene's tree has changed.
    void gatherCandidates();

    std::vector<Faded> _faded;
    std::vector<Renderer*> _candidates;
    // This frame's candidates that stand in the way.
    std::vector<const Renderer*> _inTheWay;
    std::uint64_t _gatheredAt = UINT64_MAX;
};

}  // namespace mm::game
