#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::NodeNames {

// The markers that authors put into node names of the real-scale model; matched by case-sensitive
// containment anywhere in the name.
inline constexpr std::string_view kInteractable = "$Interactable";
inline constexpr std::string_view kFloorInteractable = "$FloorInteractable";
inline constexpr std::string_view kTableInteractable = "$TableInteractable";
inline constexpr std::string_view kWallInteractable = "$WallInteractable";
inline constexpr std::string_view kAnnotation = "$Annotation";
inline constexpr std::string_view kMrHidden = "$mrhidden";
inline constexpr std::string_view kPosition = "$position";
inline constexpr std::string_view kRef = "$Ref";
inline constexpr std::string_view kUiRef = "$UiRef";
inline constexpr std::string_view kAutoStartTraining = "$AutoStartTraining";
inline constexpr std::string_view kTrainable = "$trainable";
// The names of the wrappers made around interactables: the node's name followed by these.
inline constexpr std::string_view kRealscaleWrapper = "_parent";
inline constexpr std::string_view kDollhouseWrapper = "_dparent";

// The debug texts that follow a malformed interactable node's name.
inline constexpr std::string_view kNoIdError = ": Interactable object does not contain #id.";
inline constexpr std::string_view kNotIntegerError = ": Interactable #id is not an integer.";
inline constexpr std::string_view kNoTwinError = ": Couldn't find corresponding dollhouse object.";

std::vector<std::string_view> Split(std::string_view text, char separator);

// A decimal 32-bit integer with optional surrounding white space and a leading sign.
std::optional<std::int32_t> ParseDecimal(std::string_view text);

// The number and family text of an interactable name "prefix#number[@family]", or the error text.
struct Interactable {
    std::int32_t number = 0;
    std::string family;
    std::string_view error;  // empty when the name is well formed
};
Interactable ParseInteractable(std::string_view name);

// The name of an interactable's dollhouse twin: the part before the first "@".
std::string_view TwinName(std::string_view name);

// The interactable id of a number in a space: spaceId × 100 + number, wrapping as 32-bit.
std::int32_t InteractableId(std::int32_t spaceId, std::int32_t number);

// The number after the first "#" of a "$position" or "$AutoStartTraining" name, up to a second "#";
// nullopt when there is no "#" or the piece is no decimal integer.
std::optional<std::int32_t> HashNumber(std::string_view name);

// The key of a "$Ref" or "$UiRef" name: the text between its first and second "$", or the rest
// after the first "$" when there is no second.
std::string ReferenceKey(std::string_view name);

// The station id and training product id of a "prefix#id[@trainableId]" name; both -1 when the
// name does not split into exactly two "#" pieces; a piece that is no decimal integer gives 0.
struct Trainable {
    std::int32_t id = -1;
    std::int32_t trainableId = -1;
    bool wellFormed = false;
};
Trainable ParseTrainable(std::string_view name);

}  // namespace velmora::NodeNames
