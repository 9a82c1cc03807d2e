#pragma once

#include <cstdint>
#include <string>

#include "content_loading/records/SpawnableFiles.h"
#include "engine/events/Event.h"
#include "engine/json/Record.h"
#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// Shader choice of a spawnable item; nothing applies it.
enum class ShaderType : std::int32_t { Standard = 0, Unlit = 1 };

// A spawnable item of a project record: a space of its "floors" list or a catalogue object of
// its "objects" list. Only the keys the service sends are JSON fields; the item's button, loaded
// texture, validity and cache folder are run-time state kept out of the JSON.
struct SpawnableBase {
    // Raised with the button texture when the item becomes valid. A copied record starts with no
    // subscribers of its own.
    struct LoadCompleteEvent : engine::Event<const engine::TexturePtr&> {
        LoadCompleteEvent() = default;
        LoadCompleteEvent(const LoadCompleteEvent&) : engine::Event<const engine::TexturePtr&>() {}
        LoadCompleteEvent& operator=(const LoadCompleteEvent&) { return *this; }
    };

    std::string AssetBundle;  // file name or address of the item's content archive
    std::string TimeStamp;    // version time stamp of the item
    engine::Ref<engine::SceneObject> _button;
    std::string ButtonTexture;
    engine::TexturePtr _buttonTexture;
    velmora::ShaderType ShaderType = velmora::ShaderType::Standard;
    bool isValid = false;
    LoadCompleteEvent OnLoadComplete;
    // The project cache folder the item's files lie in; the project loader sets it.
    std::string projectCachePath;

    virtual ~SpawnableBase() = default;
    virtual std::int32_t Id() const = 0;
    virtual const std::string& Name() const = 0;
    virtual bool Validate() = 0;
    // "SpawnableSpace" or "SpawnableObject": the first part of the item's cache file names.
    virtual const char* ClassName() const = 0;

    bool IsValid() { return isValid || Validate(); }

    engine::SceneObject* ButtonGO() const { return _button.Get(); }
    void SetButtonGO(engine::SceneObject* button) {
        _button = button;
        Validate();
    }
    const engine::TexturePtr& ButtonTextureTex() const { return _buttonTexture; }
    void SetButtonTextureTex(engine::TexturePtr texture) { SetButtonTexture(std::move(texture)); }
    void SetButtonTexture(engine::TexturePtr texture) {
        _buttonTexture = std::move(texture);
        Validate();
    }

    // The item's files in the project cache folder: "<class><id>_AssetBundle_<file time><ext>"
    // and "<class><id>_Thumbnail_<file time><ext>"; empty when they cannot be named safely.
    std::string CachedArchivePath() const { return CachedFile("_AssetBundle_", AssetBundle); }
    std::string CachedThumbnailPath() const { return CachedFile("_Thumbnail_", ButtonTexture); }

    ENGINE_JSON_RECORD(SpawnableBase, AssetBundle, TimeStamp, ButtonTexture, ShaderType)

protected:
    SpawnableBase() = default;
    SpawnableBase(const SpawnableBase&) = default;
    SpawnableBase& operator=(const SpawnableBase&) = default;
    SpawnableBase(SpawnableBase&&) = default;
    SpawnableBase& operator=(SpawnableBase&&) = default;

    void InvokeOnComplete() {
        if (!OnLoadComplete.Empty())
            OnLoadComplete.Invoke(_buttonTexture);
    }
    bool HasButtonTexture() const { return _buttonTexture && !_buttonTexture->empty(); }
    // Records the result of a validation, logging and raising OnLoadComplete when the item has
    // just become valid.
    bool Settle(bool valid, const std::string& completionLine) {
        const bool wasValid = isValid;
        isValid = valid;
        if (valid && !wasValid) {
            engine::Log::Info(completionLine);
            InvokeOnComplete();
        }
        return isValid;
    }

private:
    std::string CachedFile(const char* kind, const std::string& source) const {
        const std::string stem = std::string(ClassName()) + std::to_string(Id()) + kind;
        return SpawnableFiles::VersionedFile(projectCachePath, stem, TimeStamp, source);
    }
};

}  // namespace velmora
