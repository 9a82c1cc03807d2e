#pragma once

#include <cstdint>
#include <string_view>

namespace velmora {

// What the runner does with a training step.
enum class TrainingDisplayTemplate : std::int32_t {
    OPENMENU = -2,
    PRELOAD = -1,
    NONE = 0,
    Image = 1,
    Text = 2,
    Video = 3,
    Pano = 4,
    Model = 5,
    Slides = 6,
    MobileApp = 7,
    Conversation = 8,
};

// The kind of a training section; it decides how the section is fetched.
enum class TrainingSectionTypes : std::int32_t {
    NONE = 0,
    GENERIC_SLIDESHOW = 6,
    MOBILE_APP_SLIDESHOW = 7,
    CONVERSATION = 8,
    MIXED_MEDIA = 9,
};

enum class TrainingFamilyType : std::int32_t {
    NONE = 0,
    ABOUT = 1,
    HOWTO = 2,
    INSTRUCTIONS = 3,
    ROLEPLAY = 4,
};

// The `DisplayTemplateCategory` of a medium or slide.
enum class TrainingDisplayTemplateCategory : std::int32_t {
    NONE = 0,
    IMAGE = 1,
    TEXT = 2,
    VIDEO = 3,
    PANO = 4,
    MODEL = 5,
    SLIDES = 6,
    MOBILE_APP = 7,
    LINK_EMPTY = 8,
    ROLE_PLAY = 9,
};

// The `DisplayTemplateID` of a medium: the panel that shows it.
enum class TrainingDisplayTemplateType : std::int32_t {
    NONE = 0,
    IMAGE = 1,
    TEXT = 2,
    VIDEO = 3,
    PANO = 4,
    MODEL = 5,
    SLIDES = 6,
    MOBILE_APP_IPHONE6 = 7,
    MOBILE_APP_IPHONE8 = 8,
    MOBILE_APP_IPHONE_XR = 9,
    MOBILE_APP_APPLE_WATCH = 10,
    MOBILE_APP_IPAD = 11,
    MOBILE_APP_GALAXY_S9 = 12,
    MOBILE_APP_GALAXY_TABA = 13,
    MOBILE_APP_GALAXY_WATCH = 14,
    LINK_EMPTY = 15,
    ROLE_PLAY_INTRODUCTION = 16,
    ROLE_PLAY_DIALOG_PANEL = 17,
    ROLE_PLAY_CHOICE = 18,
    ROLE_PLAY_DISPLAY_IMAGE = 19,
    ROLE_PLAY_AUDIO = 20,
    ROLE_PLAY_HINT = 21,
    TRAINING_FORM_CHECK_BOXES = 22,
    TRAINING_FORM_TEXT_INPUT = 23,
    NODE_TEXT_PANEL02 = 24,
    NODE_TASK = 25,
    NODE_WORLD_LOCATION = 26,
    NODE_ANIMATION = 27,
};

// Slide sections (generic and phone-app slide shows, mixed media) are fetched as slides; every
// other kind as a role play.
constexpr bool IsSlideSection(TrainingSectionTypes kind) {
    return kind == TrainingSectionTypes::GENERIC_SLIDESHOW ||
           kind == TrainingSectionTypes::MOBILE_APP_SLIDESHOW || kind == TrainingSectionTypes::MIXED_MEDIA;
}

// The enumerators' names for the log; "?" for a value without a name.
std::string_view ToString(TrainingDisplayTemplate value);
std::string_view ToString(TrainingDisplayTemplateType value);

}  // namespace velmora
