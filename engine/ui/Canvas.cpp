#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HierarchyOrder.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Enabled canvases of every scene; a canvas leaves the list when it is disabled or destroyed.
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

void Canvas::OnEnable() {
    EnabledCanvases().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(EnabledCanvases(), this);
}

bool Canvas::isRootCanvas() const {
    const SceneObject* parent = gameObject().parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas& Canvas::rootCanvas() {
    return const_cast<Canvas&>(std::as_const(*this).rootCanvas());
}

const Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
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
    return root.renderMode == RenderMode::WorldSpace ? root.worldCamera.Get() : nullptr;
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
        return HierarchyLess(a->gameObject(), b->gameObject());
    });
    return roots;
}

void Canvas::FitToScreen() {
    const Vector2 screen(static_cast<float>(Device::ScreenWidth()),
                         static_cast<float>(Device::ScreenHeight()));
    const auto* scaler = GetComponent<CanvasScaler>();
    scaleFactor_ = scaler && scaler->IsEnabled() ? scaler->ComputeScaleFactor(screen) : 1.0f;
    RectTransform& rect = rectTransform();
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(screen / scaleFactor_);
    Transform& t = transform();
    t.SetRotation(IdentityRotation());
    const Transform* parent = t.parent();
    const Vector3 parentScale = parent ? parent->lossyScale() : Vector3(1.0f);
    t.SetLocalScale(Vector3(scaleFactor_) / glm::max(glm::abs(parentScale), Vector3(1e-9f)));
    t.SetPosition(Vector3(screen * 0.5f, 0.0f));
    rect.Refresh();
}

void Canvas::UpdateAll(const Scene& scene) {
    for (Canvas* canvas : RootCanvases(scene)) {
        if (canvas->renderMode == RenderMode::ScreenSpaceOverlay)
            canvas->FitToScreen();
        LayoutRebuilder::Rebuild(canvas->rectTransform());
    }
}

}  // namespace engine
