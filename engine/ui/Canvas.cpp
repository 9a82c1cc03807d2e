/*
 * Lays out trees of UI objects and turns them into draw batches. Enabled canvases register in one
 * shared list, which RootCanvases filters by scene and sorts back to front. AppendDrawList updates
 * the layout first, since fitting to the screen changes the transform whose matrices it then
 * reads. After that it maps the graphics' quads into canvas space, clips them and adds them to the
 * list.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Enabled canvases of every scene; a canvas leaves the list when it is disabled or destroyed.
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Counts up from 1 with each canvas constructed, giving canvases of equal sortingOrder a fixed
// order.
long NextSerial() {
    static long serial = 0;
    return ++serial;
}

// True when the matrix maps axis-aligned rectangles to axis-aligned rectangles without turning.
bool KeepsAxes(const Matrix4& m) {
    constexpr float kEpsilon = 1e-5f;
    // The positive diagonal rules out mirroring and half turns, whose off-diagonal terms are zero
    // too.
    return std::fabs(m[0][1]) < kEpsilon && std::fabs(m[1][0]) < kEpsilon && m[0][0] > 0.0f && m[1][1] > 0.0f;
}

// Two corners are enough only for a matrix that passed KeepsAxes. With positive scales the minimum
// corner stays the minimum.
Rect MapRect(const Matrix4& m, const Rect& r) {
    const Vector2 min(m * Vector4(r.xMin(), r.yMin(), 0.0f, 1.0f));
    const Vector2 max(m * Vector4(r.xMax(), r.yMax(), 0.0f, 1.0f));
    return Rect::FromMinMax(min, max);
}

}  // namespace

Canvas::Canvas() : serial_(NextSerial()) {}

void Canvas::OnEnable() {
    EnabledCanvases().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(EnabledCanvases(), this);
}

bool Canvas::isRootCanvas() const {
    const SceneObject* parent = gameObject().parent();
    // The search starts at the parent, so this canvas does not find itself.
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas& Canvas::rootCanvas() {
    return const_cast<Canvas&>(std::as_const(*this).rootCanvas());
}

const Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
    // Goes on to the top instead of stopping at the first canvas, so the outermost active one
    // wins. Without any, the canvas is its own root.
    for (const SceneObject* node = gameObject().parent(); node; node = node->parent()) {
        if (const auto* canvas = node->GetComponent<Canvas>(); canvas && canvas->isActiveAndEnabled())
            root = canvas;
    }
    return *root;
}

RectTransform& Canvas::rectTransform() const {
    return RectTransform::Of(gameObject());
}

const Camera* Canvas::eventCamera() const {
    const Canvas& root = rootCanvas();
    // The root's mode decides, so a nested canvas's own renderMode and worldCamera play no part.
    if (root.renderMode != RenderMode::WorldSpace)
        return nullptr;
    const Camera* camera = root.worldCamera.Get();
    return camera ? camera : Camera::main();
}

std::vector<Graphic*> Canvas::DrawnGraphics() const {
    std::vector<Graphic*> graphics = gameObject().GetComponentsInChildren<Graphic>();
    std::erase_if(graphics, [](const Graphic* g) { return !g->isActiveAndEnabled(); });
    return graphics;
}

std::vector<Canvas*> Canvas::RootCanvases(const Scene& scene) {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : EnabledCanvases()) {
        if (&canvas->gameObject().scene() == &scene && canvas->isActiveAndEnabled() && canvas->isRootCanvas())
            roots.push_back(canvas);
    }
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder)
            return a->sortingOrder < b->sortingOrder;
        return a->serial_ < b->serial_;
    });
    return roots;
}

void Canvas::FitToScreen() {
    const Vector2 screen(static_cast<float>(Device::ScreenWidth()),
                         static_cast<float>(Device::ScreenHeight()));
    const auto* scaler = GetComponent<CanvasScaler>();
    // A disabled scaler counts as none.
    scaleFactor_ = scaler && scaler->IsEnabled() ? scaler->ComputeScaleFactor(screen) : 1.0f;
    RectTransform& rect = rectTransform();
    // With both anchors on one point, sizeDelta is the full size of the rectangle.
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.5f, 0.5f});
    // A 1600 by 1200 screen at factor 2 gives an 800 by 600 rectangle, which the scale below
    // brings back to 1600 by 1200 pixels.
    rect.SetSizeDelta(screen / scaleFactor_);
    Transform& t = transform();
    t.SetRotation(IdentityRotation());
    const Transform* parent = t.parent();
    const Vector3 parentScale = parent ? parent->lossyScale() : Vector3(1.0f);
    // Dividing by the parent's scale cancels it, so that the world scale is scaleFactor_ alone.
    // The lower bound avoids a division by zero under a parent scaled to zero.
    t.SetLocalScale(Vector3(scaleFactor_) / glm::max(glm::abs(parentScale), Vector3(1e-9f)));
    // The pivot is the centre, so half the screen size puts the lower-left corner at the origin.
    t.SetPosition(Vector3(screen * 0.5f, 0.0f));
    rect.Refresh();
}

// The fit comes first because the children are laid out within the root's rectangle.
void Canvas::UpdateLayout() {
    if (renderMode == RenderMode::ScreenSpaceOverlay)
        FitToScreen();
    LayoutRebuilder::Rebuild(rectTransform());
}

void Canvas::UpdateAll(const Scene& scene) {
    for (Canvas* canvas : RootCanvases(scene))
        canvas->UpdateLayout();
}

// One batch in canvas space for the whole tree; a graphic turned within the canvas gets a batch
// of its own (and is not clipped), after which the canvas batch starts again.
void Canvas::AppendDrawList(DrawList2D& list) {
    // A nested canvas adds nothing itself, since its graphics are already among the root's
    // DrawnGraphics.
    if (!isRootCanvas())
        return;
    UpdateLayout();
    const auto space =
        renderMode == RenderMode::ScreenSpaceOverlay ? DrawBatch2D::Space::Screen : DrawBatch2D::Space::World;
    const Matrix4 model = transform().localToWorldMatrix();
    const Matrix4 toCanvas = transform().worldToLocalMatrix();
    // Kept as an index, because adding a batch can move the others in memory and leave a reference
    // dangling.
    std::size_t current = list.batches.size();
    list.AddBatch(space, model, sortingOrder);
    std::vector<DrawQuad2D> quads;
    // A graphic's clip depends on its parent's chain only: siblings (a tile's parts) share it.
    std::unordered_map<const SceneObject*, std::optional<Rect>> clips;
    for (Graphic* graphic : DrawnGraphics()) {
        quads.clear();
        graphic->AppendQuads(quads);
        // Done before the empty check, so a fully transparent graphic neither looks up a clip nor
        // splits the batch.
        std::erase_if(quads, [](const DrawQuad2D& q) { return q.color.a <= 0.0f; });
        if (quads.empty())
            continue;
        const Matrix4 toCanvasFromGraphic = toCanvas * graphic->transform().localToWorldMatrix();
        if (!KeepsAxes(toCanvasFromGraphic)) {
            list.AddBatch(space, model * toCanvasFromGraphic, sortingOrder).quads = quads;
            // Later graphics go to a new batch after the turned one. Adding them to the earlier
            // batch would put them before it in the list.
            current = list.batches.size();
            list.AddBatch(space, model, sortingOrder);
            continue;
        }
        // An empty optional is stored as well, so a parent without a clip is also looked up just
        // once.
        auto [known, fresh] = clips.try_emplace(graphic->gameObject().parent());
        if (fresh)
            known->second = ClipRectFor(graphic->gameObject(), rectTransform());
        const std::optional<Rect> clip = known->second;
        for (DrawQuad2D& quad : quads) {
            quad.rect = MapRect(toCanvasFromGraphic, quad.rect);
            if (clip) {
                // Quads wholly outside the clip are dropped here; those partly inside keep their
                // full rectangle and carry the clip with them.
                if (!quad.rect.Overlaps(*clip))
                    continue;
                quad.clipped = true;
                quad.clipRect = *clip;
            }
            list.batches[current].quads.push_back(std::move(quad));
        }
    }
}

}  // namespace engine
