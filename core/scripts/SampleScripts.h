#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace velmora {

// Sample components a scene may carry; nothing in the client reads them.
class Importer : public engine::Component {
public:
    engine::Ref<engine::SceneObject> obj;
    std::string path;
    // The address of a file to import; no import address ships with the client.
    static inline std::string URL;

    void Start() override { URL.clear(); }
};

class TestCompression : public engine::Component {};

}  // namespace velmora
