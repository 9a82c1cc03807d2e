/*
 * Runs a frame by collecting the UI list and passing it with the scene to the backend, and saves
 * the backend's pixels as PNG.
 */
#include "engine/render/Graphics.h"

#include <stb_image_write.h>

#include "engine/loop/Engine.h"

namespace engine {

Graphics::Graphics(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {}

void Graphics::Attach(Engine& engine) {
    engine.AddHook(FramePhase::Render, [this, &engine] { RenderFrame(engine.scene()); });
}

void Graphics::RenderFrame(const Scene& scene) {
    drawList_.Collect(scene);
    backend_->Render(scene, drawList_);
}

bool Graphics::SaveScreenshot(const std::filesystem::path& path, std::string& error) {
    Texture image;
    // Writing is skipped when reading fails, so error keeps the first reason.
    return backend_->ReadPixels(image, error) && WritePng(image, path, error);
}

bool WritePng(const Texture& image, const std::filesystem::path& path, std::string& error) {
    // The writer trusts the given size and reads width * 4 bytes a row, so a 3 x 2 image must hold
    // exactly 24.
    if (image.empty() || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        error = "no image to write";
        return false;
    }
    if (!stbi_write_png(path.string().c_str(), image.width, image.height, 4, image.pixels.data(),
                        image.width * 4)) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace engine
