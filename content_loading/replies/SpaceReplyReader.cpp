#include "content_loading/replies/SpaceReplyReader.h"

#include "core/extensions/CustomExtensions.h"
#include "engine/json/Json.h"

namespace velmora {

namespace {

constexpr const char* kPropertyBag = "MediaFilePropertyBag";

// The object a property bag's text holds, or nothing.
std::optional<engine::json::Json> ParseBag(const std::string& text) {
    engine::json::Json bag = engine::json::ParseDocument(text);
    if (!bag.is_object())
        bag = engine::json::ParseDocument(CustomExtensions::SanitizeJson(text));
    if (!bag.is_object())
        return std::nullopt;
    return bag;
}

// Replaces each space's property-bag text with the object it holds; a text that holds no object
// is left out, so the space keeps the default settings.
void ExpandPropertyBags(engine::json::Json& spaces) {
    for (engine::json::Json& space : spaces) {
        if (!space.is_object())
            continue;
        const auto bag = space.find(kPropertyBag);
        if (bag == space.end() || !bag->is_string())
            continue;
        if (std::optional<engine::json::Json> parsed = ParseBag(bag->get_ref<const std::string&>()))
            *bag = std::move(*parsed);
        else
            space.erase(bag);
    }
}

}  // namespace

std::optional<SpaceResponseData> SpaceReplyReader::Read(std::string_view reply) {
    engine::json::Json document = engine::json::ParseDocument(reply);
    if (!document.is_object())
        return std::nullopt;
    const auto data = document.find("data");
    if (data == document.end() || !data->is_object())
        return std::nullopt;
    const auto spaces = data->find("assetdata");
    if (spaces == data->end() || !spaces->is_array())
        return std::nullopt;
    ExpandPropertyBags(*spaces);
    SpaceResponseData response;
    if (!engine::json::FromJson(document, response))
        return std::nullopt;
    return response;
}

}  // namespace velmora
