#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"

namespace velmora {

// Holder of the mixed-media (slides) reply of a training section; the reply body is read as
// `Response` itself. Only what the runner reads is declared here: the slides' identity and how each
// is shown. The slide deck completes the slide record.
struct SlidesResponseClass {
    // One slide; its index in the reply's list is its page.
    struct Data {
        std::int32_t SectionObjectID = 0;
        std::int32_t DisplayTemplateCategory = 0;  // a TrainingDisplayTemplateCategory
        ENGINE_JSON_RECORD(Data, SectionObjectID, DisplayTemplateCategory)
    };

    struct Response {
        std::int32_t Code = 0;
        std::vector<SlidesResponseClass::Data> Data;
        std::optional<std::string> Message;
        std::optional<std::string> UpdatedOn;  // version text of the reply
        ENGINE_JSON_RECORD(Response, Code, Data, Message, UpdatedOn)
    };

    SlidesResponseClass::Response response;
};

}  // namespace velmora
