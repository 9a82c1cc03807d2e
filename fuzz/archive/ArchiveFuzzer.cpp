// Feeds arbitrary bytes to the content-archive loader and the image decoder: opening, copying every
// template, decoding every texture and unloading may fail, but never crash, leak or hang.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/archive/ArchiveTemplate.h"
#include "engine/archive/ContentArchive.h"
#include "engine/log/Log.h"
#include "engine/render/ImageDecoder.h"
#include "engine/scene/Scene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetEchoToStderr(false);
        return true;
    }();
    (void)quiet;

    const std::span<const std::uint8_t> bytes(data, size);
    (void)engine::ImageDecoder::Decode(bytes);

    std::string error;
    const auto archive = engine::ContentArchive::LoadFromMemory(bytes, "fuzz.glb", &error);
    if (!archive)
        return 0;
    engine::Scene scene;
    for (const auto& entry : archive->LoadAllAssets())
        entry->Instantiate(scene);
    (void)archive->LoadAllTextures();
    engine::ContentArchive::ReleaseUnusedAssets();
    archive->Unload(true);
    scene.ProcessDestroys();
    return 0;
}
