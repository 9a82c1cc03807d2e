#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawItem.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera;

// Draws with OpenGL 3.3 core in the current context. A frame is drawn into an offscreen target of
// the screen's size, then copied to the window's framebuffer and presented, so the last frame
// can still be read back after it was shown. Meshes and textures are uploaded on first use and
// again when their `version` changes; the copies of dead ones are freed after each frame.
//
// Shaders by material shader name: "Unlit/Color" (colour), "Unlit/Texture" (texture times
// colour), "Standard" (texture times colour, lit by the one directional light plus ambient,
// plus "_EmissionColor" times "_EmissionMap"); "Sprites/Default", "UI/Default" and "GUI/Text"
// are unlit, two-sided and blended, and like the UI they clamp their texture at its edges
// (the other shaders repeat it). Other names draw as "Standard". Queues above 2500 blend and
// do not write depth; a material's depthTest off draws over everything before it.
class GLRenderBackend : public RenderBackend {
public:
    // Null, with the reason, when the context lacks what the renderer needs.
    static std::unique_ptr<GLRenderBackend> Create(std::function<void()> present, std::string& error);
    ~GLRenderBackend() override;

    const char* name() const override { return "opengl"; }
    void Render(const Scene& scene, const DrawList2D& ui) override;
    bool ReadPixels(Texture& image, std::string& error) override;

private:
    struct GpuMesh;
    struct GpuTexture;
    struct Program;
    struct Target;

    explicit GLRenderBackend(std::function<void()> present);
    bool Initialise(std::string& error);
    void EnsureTarget(int width, int height);
    void DrawCamera(const Scene& scene, const Camera& camera, const DrawList2D& ui);
    void DrawItem(const engine::DrawItem& item, const Matrix4& viewProjection);
    void DrawUi(const std::vector<const DrawBatch2D*>& batches, const Matrix4& viewProjection);
    GpuMesh& Upload(const MeshPtr& mesh);
    unsigned Upload(const TexturePtr& texture);
    void FreeDeadResources();

    std::function<void()> present_;
    std::unique_ptr<Program> program_;
    std::unique_ptr<Target> target_;
    std::unordered_map<const Mesh*, std::unique_ptr<GpuMesh>> meshes_;
    std::unordered_map<const Texture*, std::unique_ptr<GpuTexture>> textures_;
    unsigned whiteTexture_ = 0;
    unsigned flatSampler_ = 0;  // UI, sprites and text: textures clamped at their edges
    unsigned uiVao_ = 0, uiVbo_ = 0;
    int width_ = 0, height_ = 0;
    bool hasFrame_ = false;
};

}  // namespace engine
