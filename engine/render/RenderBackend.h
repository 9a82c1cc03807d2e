#pragma once

#include <cstddef>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Scene;
struct DrawList2D;

// The one light of lit shaders: a directional light and an ambient term.
struct Lighting {
    Vector3 direction = glm::normalize(Vector3{-0.3f, -1.0f, 0.5f});  // the way the light travels
    Color color{1.0f, 0.96f, 0.84f, 1.0f};
    Color ambient{0.35f, 0.37f, 0.42f, 1.0f};
};

// What the last frame drew.
struct FrameStats {
    std::size_t cameras = 0;
    std::size_t drawItems = 0;  // sub-meshes drawn, summed over the cameras
    std::size_t uiQuads = 0;
};

// Draws frames: every enabled camera by depth with its scene items, the world-space UI with
// each camera, then the screen-space UI on top. The target's size is the screen size
// (Device::ScreenWidth/Height).
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual const char* name() const = 0;
    virtual void Render(const Scene& scene, const DrawList2D& ui) = 0;
    // The last frame as RGBA, rows from the top; false, with the reason, when there is none.
    virtual bool ReadPixels(Texture& image, std::string& error) = 0;

    const FrameStats& stats() const { return stats_; }
    Lighting lighting;

protected:
    FrameStats stats_;
};

// Headless: works out what every camera would draw (the same lists a drawing backend uses) but
// produces no pixels.
class NullRenderBackend : public RenderBackend {
public:
    const char* name() const override { return "null"; }
    void Render(const Scene& scene, const DrawList2D& ui) override;
    bool ReadPixels(Texture& image, std::string& error) override;
};

}  // namespace engine
