#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Record.h"

namespace velmora {

// Shader choice of a spawnable item; nothing applies it.
enum class ShaderType : std::int32_t { Standard = 0, Unlit = 1 };

// A spawnable item of a project record: a space of its "floors" list or a catalogue object of
// its "objects" list. Only the keys the service sends are JSON fields; the item's button, loaded
// texture and validity are run-time state kept out of the JSON.
struct SpawnableBase {
    std::string AssetBundle;  // file name or address of the item's content archive
    std::string TimeStamp;    // version time stamp of the item
    std::string ButtonTexture;
    velmora::ShaderType ShaderType = velmora::ShaderType::Standard;

    virtual ~SpawnableBase() = default;
    virtual std::int32_t Id() const = 0;
    virtual const std::string& Name() const = 0;

    ENGINE_JSON_RECORD(SpawnableBase, AssetBundle, TimeStamp, ButtonTexture, ShaderType)

protected:
    SpawnableBase() = default;
    SpawnableBase(const SpawnableBase&) = default;
    SpawnableBase& operator=(const SpawnableBase&) = default;
    SpawnableBase(SpawnableBase&&) = default;
    SpawnableBase& operator=(SpawnableBase&&) = default;
};

}  // namespace velmora
