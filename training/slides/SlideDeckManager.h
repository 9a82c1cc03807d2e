#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace velmora {

struct TrainingDataContainerClass;

// The slide deck of a training step: the slide panel, 3D-model and phone-app slides. The runner
// hands it slide steps and closes it with every step change. Slides are not built yet: every
// operation here is accepted and does nothing.
class SlideDeckManager : public engine::Singleton<SlideDeckManager> {
public:
    engine::Ref<engine::Component> LoadScreen;  // the deck's loading indicator

    void CleanLoadedModel() {}  // removes a loaded 3D-model slide
    void HideSlideDeck(bool /*keepSlide*/) {}
    void ShowModelData(const TrainingDataContainerClass& /*step*/) {}
    void ShowSlideDeckData(const TrainingDataContainerClass& /*step*/, bool /*isVideoPlaying*/) {}
    void ShowAppSlideDeckData(const TrainingDataContainerClass& /*step*/) {}
    void NetworkTrainingClose() {}  // closes the deck's training display when its reply is lost
    void PlayVideo(const std::string& /*url*/) {}
};

}  // namespace velmora
