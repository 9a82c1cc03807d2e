#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "training/records/TrainingEnums.h"

namespace velmora {

// The reply of a training product's menu query. The holder starts empty and keeps the parsed
// top-level object of the reply currently shown.
struct TrainingResponseClass {
    // One entry: a training section and the family it belongs to.
    struct TrainingMenu {
        TrainingSectionTypes SectionID = TrainingSectionTypes::NONE;
        std::string SectionName;
        std::int32_t TrainingSectionID = 0;
        std::string TrainingSectionName;
        std::string TrainingFamilyName;
        TrainingFamilyType TrainingFamilyID = TrainingFamilyType::NONE;
        ENGINE_JSON_RECORD(TrainingMenu, SectionID, SectionName, TrainingSectionID, TrainingSectionName,
                           TrainingFamilyName, TrainingFamilyID)
    };

    // The product's menu; UpdatedOn is its version stamp, compared as text.
    struct Data {
        std::int32_t ProductID = 0;
        std::string ProductName;
        std::string UpdatedOn;
        std::vector<TrainingResponseClass::TrainingMenu> TrainingMenu;
        ENGINE_JSON_RECORD(Data, ProductID, ProductName, UpdatedOn, TrainingMenu)
    };

    // The reply body itself.
    struct Response {
        std::int32_t Code = 0;
        TrainingResponseClass::Data Data;
        std::string Message;
        ENGINE_JSON_RECORD(Response, Code, Data, Message)
    };

    std::optional<Response> response;

    // The reply in the text; none when the text is not a JSON object (a reply that is not the
    // menu's record reads as one with every field at its default).
    static std::optional<Response> Parse(const std::string& text);
    // Whether the text is a menu reply as Parse reads one (the fetcher's check before storing).
    static bool IsMenuReply(const std::string& text) { return Parse(text).has_value(); }
};

}  // namespace velmora
