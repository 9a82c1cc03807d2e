#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A decoded image: RGBA, 8 bits a channel, rows from the top. The renderer uploads it on first
// use and again after `version` changes.
struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes
    int version = 0;

    bool empty() const { return width <= 0 || height <= 0; }
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
