#pragma once

#include <string_view>

namespace velmora {

// Scene tags.
struct Tag {
    static constexpr std::string_view UNTAGGED = "Untagged";
    static constexpr std::string_view MAIN_CAMERA = "MainCamera";
};

// Physics layer names.
struct Layer {
    static constexpr std::string_view FLOOR_LAYER = "FloorLayer";
    static constexpr std::string_view WALL_LAYER = "Wall";
};

// Session roles, object family names and the camera's eye height.
struct Constant {
    static constexpr std::string_view HOST_ROLE = "host";
    static constexpr std::string_view TRAINER_ROLE = "trainer";
    static constexpr std::string_view TRAINEE_ROLE = "trainee";
    static constexpr std::string_view OBSERVER_ROLE = "observer";
    static constexpr std::string_view FAMILY_FURNITURE = "Furniture";
    static constexpr std::string_view FAMILY_ONFLOOR = "Floor";
    static constexpr std::string_view FAMILY_ONTABLE = "Table";
    static constexpr std::string_view FAMILY_ONWALL = "Wall";
    static constexpr float CAMERA_HEIGHT = 1.6f;
};

}  // namespace velmora
