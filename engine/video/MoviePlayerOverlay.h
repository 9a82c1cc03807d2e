#pragma once

#include <string>

#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class AspectRatioFitter;
class Button;
class MediaPlayer;
class RawImage;
class Scene;
class Slider;
class Text;

// The full-screen movie player: a screen-space canvas on top of everything, the picture fitted
// (aspect kept) on the given background colour, and the controls: a play/pause button, a
// seek slider, the time "m:ss / m:ss" and a close button. Show returns at once with the overlay
// playing from 0; the overlay destroys itself when closed or when the movie ends, raising closed
// first. A file that does not play shows its error text on the overlay until it is closed.
class MoviePlayerOverlay : public Component {
public:
    // path: a file path or a "file://" address (percent-escapes decoded).
    static MoviePlayerOverlay& Show(Scene& scene, const std::string& path, Color background);

    MediaPlayer& player() const;
    void TogglePlay();
    void Close();
    Event<>& closed() { return closed_; }

    // The widgets, for tests and callers that drive them.
    Button* playButton() const { return playButton_.Get(); }
    Slider* seekSlider() const { return seekSlider_.Get(); }
    Text* timeLabel() const { return timeLabel_.Get(); }
    Button* closeButton() const { return closeButton_.Get(); }
    RawImage* picture() const { return picture_.Get(); }

    void Update() override;

private:
    void Build(const std::string& path, Color background);
    void FitPicture();
    void RefreshControls();

    Ref<MediaPlayer> player_;
    Ref<RawImage> picture_;
    Ref<AspectRatioFitter> fitter_;
    Ref<Button> playButton_;
    Ref<Text> playLabel_;
    Ref<Slider> seekSlider_;
    Ref<Text> timeLabel_;
    Ref<Button> closeButton_;
    Ref<Text> errorLabel_;
    Event<> closed_;
    bool closing_ = false;
};

}  // namespace engine
