#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Record.h"

namespace velmora {

// An experience of the space settings' "ExperienceAssetData" list: a training menu that opens
// by itself once the space is loaded.
struct ExperienceAssetData {
    std::string Name;
    std::string ImageUrl;
    std::string Color;
    std::string PreAnim;
    std::string PostAnim;
    std::string TrainingUDID;
    std::int32_t TrainableId = 0;
    ENGINE_JSON_RECORD(ExperienceAssetData, Name, ImageUrl, Color, PreAnim, PostAnim, TrainingUDID,
                       TrainableId)
};

}  // namespace velmora
