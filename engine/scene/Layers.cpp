/*
 * Keeps the layer names and the tag set in function-local statics, built on first use, and answers
 * name, mask and tag queries from them. There is no locking, so nothing may define a name while
 * another thread reads.
 */
#include "engine/scene/Layers.h"

#include <array>
#include <set>

namespace engine {
namespace {

std::array<std::string, Layers::kCount>& LayerNames() {
    static std::array<std::string, Layers::kCount> names = {"Default", "TransparentFX", "Ignore Raycast",
                                                            "",        "Water",         "UI"};
    return names;
}

std::set<std::string, std::less<>>& TagSet() {
    static std::set<std::string, std::less<>> tags = {"Untagged",   "Respawn", "Finish",        "EditorOnly",
                                                      "MainCamera", "Player",  "GameController"};
    return tags;
}

constexpr int kFirstUserLayer = 8;

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold an empty string, so without this test an empty query would match layer 3.
    if (name.empty())
        return -1;
    const auto& names = LayerNames();
    // Lowest index wins when two layers share a name.
    for (int i = 0; i < kCount; ++i) {
        if (names[i] == name)
            return i;
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount)
        return {};
    return LayerNames()[layer];
}

bool Layers::Define(int layer, std::string name) {
    if (layer < kFirstUserLayer || layer >= kCount)
        return false;
    LayerNames()[layer] = std::move(name);
    return true;
}

int Layers::Mask(std::string_view name) {
    const int layer = NameToLayer(name);
    // "UI" is layer 5, so its mask is 1 << 5 = 32.
    return layer < 0 ? 0 : (1 << layer);
}

bool Tags::IsDefined(std::string_view tag) {
    return TagSet().count(tag) > 0;
}
void Tags::Define(std::string tag) {
    TagSet().insert(std::move(tag));
}

}  // namespace engine
