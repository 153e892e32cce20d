/*
 * Tracks the enabled canvases, sorts the root ones for drawing and fits each root's rectangle to
 * the screen or to its camera's pixel rectangle. OnEnable and OnDisable keep the registry; whether
 * a canvas is a root isn't stored but found by walking up the parents at each call, so reparenting
 * needs no bookkeeping here. UpdateRootRect joins PixelRect and ScaleFactor into a size in units
 * and a transform that maps units to pixels.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <limits>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInputs.h"
#include "engine/ui/RectTransform.h"

namespace mm {

namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> s_canvases;
    return s_canvases;
}

// Grows with each enable, so a canvas that is disabled and enabled again moves behind its equals
// in the order and draws on top of them.
std::uint64_t s_nextEnableOrder = 1;

// Camera canvases draw with their camera, before the overlays.
float DrawLayer(const Canvas& canvas) {
    const Camera* camera = canvas.EventCamera();
    // Infinity sorts overlays after cameras of any finite depth. A camera canvas without a camera
    // lands here too, as EventCamera returns null for it.
    return camera != nullptr ? camera->Depth() : std::numeric_limits<float>::infinity();
}

}  // namespace

void Canvas::Awake() {
    if (GetComponent<RectTransform>() == nullptr) {
        GetSceneObject().AddComponent<RectTransform>();
    }
}

void Canvas::OnEnable() {
    _enableOrder = s_nextEnableOrder++;
    Registry().push_back(this);
    UpdateRootRect();
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
}

const std::vector<Canvas*>& Canvas::ActiveCanvases() {
    return Registry();
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Registry()) {
        if (canvas->IsRootCanvas()) {
            roots.push_back(canvas);
        }
    }
    // The layer outranks the sorting order: a camera canvas with order 10 still draws before an
    // overlay with order -5. Enable orders differ between canvases, so there are no ties for
    // std::sort to arrange arbitrarily.
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        const float layerA = DrawLayer(*a);
        const float layerB = DrawLayer(*b);
        if (layerA != layerB) {
            return layerA < layerB;
        }
        if (a->_sortingOrder != b->_sortingOrder) {
            return a->_sortingOrder < b->_sortingOrder;
        }
        return a->_enableOrder < b->_enableOrder;
    });
    return roots;
}

namespace {

// An inactive object cuts off its whole subtree, while a disabled graphic is left out alone and
// its children are still collected.
void CollectGraphics(const SceneObject& object, std::vector<Graphic*>& out) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->IsActiveAndEnabled()) {
            out.push_back(graphic);
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        CollectGraphics(object.GetChild(i), out);
    }
}

}  // namespace

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> graphics;
    CollectGraphics(GetSceneObject(), graphics);
    return graphics;
}

bool Canvas::IsRootCanvas() const {
    for (const SceneObject* up = GetSceneObject().Parent(); up != nullptr; up = up->Parent()) {
        for (const Canvas* canvas : up->GetComponents<Canvas>()) {
            if (canvas->Enabled()) {
                return false;
            }
        }
    }
    return true;
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    for (const SceneObject* up = GetSceneObject().Parent(); up != nullptr; up = up->Parent()) {
        for (Canvas* canvas : up->GetComponents<Canvas>()) {
            if (canvas->Enabled()) {
                // Keeps overwriting the result on the way up, so the topmost enabled canvas wins;
                // with none above, the canvas is its own root.
                root = canvas;
            }
        }
    }
    return *root;
}

float Canvas::ScaleFactor() const {
    if (!IsRootCanvas()) {
        // Recurses one step at most, since the canvas returned has no enabled canvas above it.
        return const_cast<Canvas*>(this)->RootCanvas().ScaleFactor();
    }
    const auto* scaler = GetComponent<CanvasScaler>();
    if (scaler == nullptr || !scaler->Enabled()) {
        return 1.0f;
    }
    return scaler->ScaleFactorFor(PixelRect().size());
}

Canvas::Canvas() {
    LayoutInputs::Changed();
}

void Canvas::SetRenderMode(RenderMode mode) {
    LayoutInputs::Set(_mode, mode);
}

void Canvas::SetWorldCamera(Camera* camera) {
    _camera = camera;
    LayoutInputs::Changed();
}

Camera* Canvas::EventCamera() const {
    return _mode == RenderMode::ScreenSpaceCamera ? _camera.Get() : nullptr;
}

Rect Canvas::PixelRect() const {
    if (const Camera* camera = EventCamera(); camera != nullptr) {
        return camera->PixelRect();
    }
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

RectTransform& Canvas::Rectangle() const {
    auto* rect = GetComponent<RectTransform>();
    if (rect == nullptr) {
        // Creates the rectangle on demand, so this const method can add a component to the object.
        rect = &GetSceneObject().AddComponent<RectTransform>();
    }
    return *rect;
}

void Canvas::UpdateRootRect() {
    RectTransform& rect = Rectangle();
    if (!IsRootCanvas()) {
        // A canvas that came under another one must give up the mark of a driven root.
        LayoutInputs::Set(rect._drivenByCanvas, false);
        return;
    }
    const Rect pixels = PixelRect();
    const float scale = ScaleFactor();
    // For example, 540×960 pixels at scale 0.5 give a rectangle of 1080×1920 units.
    rect.DriveAsRootCanvas(pixels.size() / scale);
    Transform& transform = GetTransform();
    const Vector3 centre{pixels.center().x, pixels.center().y, 0.0f};
    const Transform* parent = transform.Parent();
    const Vector3 parentScale = parent != nullptr ? parent->LossyScale() : Vector3::one();
    transform.SetPosition(centre);
    transform.SetRotation(Quaternion::identity());
    // Dividing by the parent's world scale cancels it: scale 0.5 under a parent scaled by 2 gives
    // a local scale of 0.25, and the units still map to the right pixels.
    transform.SetLocalScale({scale / parentScale.x, scale / parentScale.y, scale / parentScale.z});
    rect.Apply();
}

}  // namespace mm
