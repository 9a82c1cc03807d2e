/*
 * Turns two enums of training steps and media into their enumerator names for log text. Each
 * function casts the value to an integer, uses it as an index into a fixed name table and answers
 * "?" when the index falls outside that table. No state is kept, so a change to either enum has to
 * be matched by hand in the table here.
 */
#include "training/records/TrainingEnums.h"

#include <array>

namespace velmora {

// The views point at string literals, so they stay valid for the whole run and may be kept by the
// caller.
std::string_view ToString(TrainingDisplayTemplate value) {
    // Entries stand in ascending order of the enum values, starting at OPENMENU. A new value needs
    // its name at the matching place, or later values are logged under wrong names.
    static constexpr std::array<std::string_view, 11> kNames = {
        "OPENMENU", "PRELOAD", "NONE",   "Image",     "Text",        "Video",
        "Pano",     "Model",   "Slides", "MobileApp", "Conversation"};
    // The enum starts at -2, so 2 is added to reach index 0: OPENMENU gives 0, PRELOAD gives 1 and
    // Conversation, value 8, gives 10, the last of the 11 names.
    const auto index = static_cast<std::int32_t>(value) + 2;
    return index >= 0 && index < static_cast<std::int32_t>(kNames.size()) ? kNames[index] : "?";
}

std::string_view ToString(TrainingDisplayTemplateType value) {
    // The index is the enum value itself, from NONE at 0 to NODE_ANIMATION at 27, which fills the
    // 28 places without a gap.
    static constexpr std::array<std::string_view, 28> kNames = {"NONE",
                                                                "IMAGE",
                                                                "TEXT",
                                                                "VIDEO",
                                                                "PANO",
                                                                "MODEL",
                                                                "SLIDES",
                                                                "MOBILE_APP_IPHONE6",
                                                                "MOBILE_APP_IPHONE8",
                                                                "MOBILE_APP_IPHONE_XR",
                                                                "MOBILE_APP_APPLE_WATCH",
                                                                "MOBILE_APP_IPAD",
                                                                "MOBILE_APP_GALAXY_S9",
                                                                "MOBILE_APP_GALAXY_TABA",
                                                                "MOBILE_APP_GALAXY_WATCH",
                                                                "LINK_EMPTY",
                                                                "ROLE_PLAY_INTRODUCTION",
                                                                "ROLE_PLAY_DIALOG_PANEL",
                                                                "ROLE_PLAY_CHOICE",
                                                                "ROLE_PLAY_DISPLAY_IMAGE",
                                                                "ROLE_PLAY_AUDIO",
                                                                "ROLE_PLAY_HINT",
                                                                "TRAINING_FORM_CHECK_BOXES",
                                                                "TRAINING_FORM_TEXT_INPUT",
                                                                "NODE_TEXT_PANEL02",
                                                                "NODE_TASK",
                                                                "NODE_WORLD_LOCATION",
                                                                "NODE_ANIMATION"};
    const auto index = static_cast<std::int32_t>(value);
    // An enum with a fixed underlying type can hold any 32-bit number after a cast, so both ends
    // are tested before the table is read; 28 or -1 gives "?".
    return index >= 0 && index < static_cast<std::int32_t>(kNames.size()) ? kNames[index] : "?";
}

}  // namespace velmora
