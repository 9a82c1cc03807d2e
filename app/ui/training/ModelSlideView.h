#pragma once

namespace velmora {
class SlideDeckManager;
class UiBuilder;
}  // namespace velmora

namespace velmora::app {

// The object templates of the 3D-model slides, in the shell's look, handed to the slide deck:
// - the model's canvas: a world-space canvas (half a millimetre a unit, so a pop-up 600 units wide
//   stands 30 cm wide beside a table-top model) whose first child "ButtonPanel" holds the previous
//   page, next page and close buttons, in that order;
// - the annotation button: a round-cornered marker with an info glyph, tinted by ModelAnnotation;
// - the pop-ups: the image (a raw image with a close button in its corner), the text (a card with
//   one text) and the video (a raw image that a StreamVideoPlayer on it fills, with a close button).
// Call once, after the slide deck exists.
void BuildModelSlideTemplates(const UiBuilder& ui, SlideDeckManager& deck);

}  // namespace velmora::app
