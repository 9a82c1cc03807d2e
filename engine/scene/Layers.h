#pragma once

#include <string>
#include <string_view>

namespace engine {

// The scene's 32 named layers and its set of tags, shared by the whole process.
class Layers {
public:
    static constexpr int kCount = 32;
    // Layer index by name, -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // Names a user layer (8 and above); the built-in ones stay as they are.
    static bool Define(int layer, std::string name);
    static int Mask(std::string_view name);  // bit mask of one layer, 0 when unknown
};

class Tags {
public:
    static bool IsDefined(std::string_view tag);
    static void Define(std::string tag);
};

}  // namespace engine
