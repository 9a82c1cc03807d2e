/*
 * Turns the text of a menu reply into an optional record, empty when the text cannot be read.
 */
#include "training/menu/TrainingResponseClass.h"

#include "engine/json/Json.h"

namespace velmora {

std::optional<TrainingResponseClass::Response> TrainingResponseClass::Parse(const std::string& text) {
    Response reply;
    if (!engine::json::Parse(text, reply))
        return std::nullopt;
    return reply;
}

}  // namespace velmora
