#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/DrawList2D.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Engine;

// Connects a backend to the frame loop: in the render phase it collects the UI's draw list from
// the scene and draws the frame.
class Graphics {
public:
    explicit Graphics(std::unique_ptr<RenderBackend> backend);

    // Adds the render hook; the engine must not outlive this object.
    void Attach(Engine& engine);
    void RenderFrame(const Scene& scene);

    RenderBackend& backend() { return *backend_; }
    const DrawList2D& drawList() const { return drawList_; }

    // Writes the last frame as a PNG; false, with the reason, when there is no frame or the file
    // cannot be written.
    bool SaveScreenshot(const std::filesystem::path& path, std::string& error);

private:
    std::unique_ptr<RenderBackend> backend_;
    DrawList2D drawList_;
};

// Writes RGBA pixels (rows from the top) as a PNG; false with the reason on failure.
bool WritePng(const Texture& image, const std::filesystem::path& path, std::string& error);

}  // namespace engine
