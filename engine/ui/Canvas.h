#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/render/DrawList2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Camera;
class Graphic;
class RectTransform;
class Scene;
class SceneObject;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

// The root of a tree of UI objects. A screen-space canvas covers the screen: its rectangle is the
// screen size divided by the scale factor, placed so that its world space is the screen in pixels
// (origin at the lower-left corner). A world-space canvas stands in the scene where its Transform
// puts it, with the size its RectTransform gives, and turns screen points into rays through its
// event camera (the main camera when none is set). Canvases draw and take pointer events in
// their sorting order, the higher on top, equal orders in creation order; nested canvases belong
// to their root canvas. Each frame a root canvas lays its tree out and appends its draw data.
class Canvas : public Component, public DrawList2DSource {
public:
    Canvas();

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    // The camera of a world-space canvas's pointer rays; unused in screen space.
    Ref<Camera> worldCamera;

    bool isRootCanvas() const;
    Canvas& rootCanvas();
    const Canvas& rootCanvas() const;
    RectTransform& rectTransform() const;
    // The camera for screen-point conversions: none in screen space.
    const Camera* eventCamera() const;
    // The graphics of this canvas's tree that are drawn, in drawing order (their depth).
    std::vector<Graphic*> DrawnGraphics() const;
    // Canvas units to pixels of a screen-space canvas, set from its CanvasScaler.
    float scaleFactor() const { return scaleFactor_; }

    // Root canvases of the scene that are active and enabled, back to front.
    static std::vector<Canvas*> RootCanvases(const Scene& scene);
    // Fits every screen-space root canvas to the screen and runs the layout of every root canvas.
    static void UpdateAll(const Scene& scene);

    // Lays the tree out; screen-space canvases first fit themselves to the screen.
    void UpdateLayout();

    void AppendDrawList(DrawList2D& list) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitToScreen();

    float scaleFactor_ = 1.0f;
    long serial_ = 0;
};

}  // namespace engine
