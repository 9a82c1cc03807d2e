#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Rect.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class Canvas;
class ContentArchive;
class RectTransform;
class RenderBackend;
class Scene;
class SceneObject;
}  // namespace engine

namespace velmora::showcase {

// Where a known colour shows on the screen. A fill covers its whole rectangle; ink (the glyphs of
// a text) covers at least minPixels pixels of it.
struct Swatch {
    enum class Kind { Fill, Ink };

    std::string name;
    Kind kind = Kind::Fill;
    engine::Rect rect;  // screen pixels, origin bottom left
    engine::Color color;
    int minPixels = 0;  // ink only
};

// A widget's name and the screen rectangle it stands in.
struct WidgetArea {
    std::string name;
    engine::Rect rect;
};

// One scene that shows what the client draws: the sample harbour office's dollhouse, lit, seen by
// the main camera on the left of the screen, and on the right a screen-space panel with every UI
// widget, each with a distinctive solid colour. The rectangles are read from the live layout, so
// they are valid once a frame has been laid out (rendered, or Canvas::UpdateAll after the first
// frame's Start).
class ShowcaseScene {
public:
    static constexpr int kScreenWidth = 1280;
    static constexpr int kScreenHeight = 720;
    static constexpr engine::Color kBackground{48 / 255.0f, 77 / 255.0f, 120 / 255.0f, 1.0f};
    static constexpr engine::Color kPanel{30 / 255.0f, 32 / 255.0f, 40 / 255.0f, 1.0f};

    // The generated sample space archive the scene shows.
    static std::filesystem::path SampleSpace();

    // Builds the scene into `scene` for a screen of kScreenWidth x kScreenHeight; null, with the
    // reason, when the space cannot be opened or has no "Dollhouse".
    static std::unique_ptr<ShowcaseScene> Build(engine::Scene& scene, const std::filesystem::path& space,
                                                std::string& error);

    // The light the showcase is drawn with.
    static void Light(engine::RenderBackend& backend);

    ~ShowcaseScene();
    ShowcaseScene(const ShowcaseScene&) = delete;
    ShowcaseScene& operator=(const ShowcaseScene&) = delete;

    engine::Camera* camera() const { return camera_.Get(); }
    engine::Canvas* canvas() const { return canvas_.Get(); }
    engine::SceneObject* dollhouse() const { return dollhouse_.Get(); }

    std::vector<WidgetArea> Widgets() const;
    std::vector<Swatch> Swatches() const;
    // The screen rectangle around the dollhouse's drawn parts, through the main camera.
    engine::Rect DollhouseScreenRect() const;
    // The sub-meshes the dollhouse's active renderers draw.
    std::size_t DollhouseSubMeshes() const;

private:
    struct SwatchSpec {
        std::string name;
        Swatch::Kind kind;
        engine::Ref<engine::RectTransform> area;
        engine::Rect fraction;  // of the area's rectangle; may reach outside it
        engine::Color color;
        int minPixels;
    };
    struct WidgetSpec {
        std::string name;
        engine::Ref<engine::RectTransform> area;
    };
    class Builder;

    ShowcaseScene() = default;

    std::shared_ptr<engine::ContentArchive> archive_;
    engine::Ref<engine::Camera> camera_;
    engine::Ref<engine::Canvas> canvas_;
    engine::Ref<engine::SceneObject> dollhouse_;
    std::vector<WidgetSpec> widgets_;
    std::vector<SwatchSpec> swatches_;
};

}  // namespace velmora::showcase
