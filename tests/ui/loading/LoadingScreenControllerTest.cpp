/*
 * Checks which panel the controller shows once it is activated, and what its reset and its
 * progress switch do to the labels and sliders. Build wires the panels and widgets on an inactive
 * object and activates it last, so the controller finds its references set when it starts. The
 * widgets begin with recognisable values, so a test can tell one that was reset from one that was
 * left alone.
 */
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/loading/LoadingScreenController.h"

namespace {

using velmora::LoadingScreenController;

// The three earlier loading panels with their widgets, wired while the controller's object is
// inactive and then activated, as a scene made with the panels would be.
class EarlierLoadingPanels : public ::testing::Test {
protected:
    LoadingScreenController& Build(bool headMounted) {
        engine::Scene& scene = engine_.scene();
        // Set before the controller's object is activated, so that the flag is already right when
        // the controller chooses its panels.
        events_.SetHeadMountedDisplayActive(headMounted);
        engine::SceneObject& object = scene.CreateObject("LoadingScreenController");
        object.SetActive(false);
        auto& controller = object.AddComponent<LoadingScreenController>();
        controller.loadingScreenXR = &object.CreateChild("XR");
        controller.loadingScreenPC = &object.CreateChild("PC");
        controller.loadingScreenMobile = &object.CreateChild("Mobile");
        controller.loadingMessageXR = &Label(*controller.loadingScreenXR, "Waiting");
        controller.currentDownloadXR = &Label(*controller.loadingScreenXR, "space.glb");
        controller.loadCountXR = &Label(*controller.loadingScreenXR, "2/5");
        controller.loadingMessagePC = &Label(*controller.loadingScreenPC, "Waiting");
        controller.currentDownloadPC = &Label(*controller.loadingScreenPC, "space.glb");
        controller.loadCountPC = &Label(*controller.loadingScreenPC, "2/5");
        controller.loadingMessageMobile = &Label(*controller.loadingScreenMobile, "Waiting");
        controller.currentDownloadMobile = &Label(*controller.loadingScreenMobile, "space.glb");
        controller.loadingProgressXR = &Bar(*controller.loadingScreenXR);
        controller.loadingProgressPC = &Bar(*controller.loadingScreenPC);
        controller.loadingProgressMobile = &Bar(*controller.loadingScreenMobile);
        object.SetActive(true);
        return controller;
    }
    // The labels share one object name, so the tests reach them through the controller's fields
    // and not by name.
    static engine::Text& Label(engine::SceneObject& panel, const char* text) {
        auto& label = panel.CreateChild("Label").AddComponent<engine::Text>();
        label.text = text;
        return label;
    }
    static engine::Slider& Bar(engine::SceneObject& panel) {
        auto& slider = panel.CreateChild("Progress").AddComponent<engine::Slider>();
        // 0.6 is neither empty nor full, so a later reading of 0 proves that the controller moved
        // the slider.
        slider.SetValue(0.6f);
        return slider;
    }

private:
    // Must stay declared before events_: members are initialised in this order, and events_ is
    // created in this engine's scene.
    engine::Engine engine_;
    engine::EventSystem& events_ =
        engine_.scene().CreateObject("EventSystem").AddComponent<engine::EventSystem>();
};

TEST_F(EarlierLoadingPanels, TheHeadMountedPanelShowsOnlyWithAHeadMountedDisplay) {
    // Both passes build in the same engine, so the second controller joins the first one's scene.
    // Each check reads only the panel of the controller its own Build returned.
    for (const bool headMounted : {false, true}) {
        SCOPED_TRACE(headMounted ? "head-mounted display" : "no head-mounted display");
        EXPECT_EQ(Build(headMounted).loadingScreenXR->activeSelf(), headMounted);
    }
}

TEST_F(EarlierLoadingPanels, ResetUIAsksForTheProjectAndEmptiesAndHidesTheProgress) {
    LoadingScreenController& controller = Build(false);
    controller.ResetUI();
    for (const auto& message : {controller.loadingMessageXR, controller.loadingMessagePC})
        EXPECT_EQ(message->text, "Getting project information...");
    for (const auto& label : {controller.currentDownloadXR, controller.loadCountXR,
                              controller.currentDownloadPC, controller.loadCountPC})
        EXPECT_EQ(label->text, "");
    EXPECT_EQ(controller.loadingMessageMobile->text, "Waiting");  // the phone panel's labels stay
    for (const auto& slider :
         {controller.loadingProgressXR, controller.loadingProgressPC, controller.loadingProgressMobile}) {
        // The sliders started at 0.6, so 0 has to come from the reset.
        EXPECT_FLOAT_EQ(slider->value(), 0.0f);
        // activeSelf reads the slider's own flag. activeInHierarchy would also be false under a
        // hidden panel, such as the head-mounted one here, and would prove nothing.
        EXPECT_FALSE(slider->gameObject().activeSelf());
    }
    // The switch has to bring back the slider under the hidden head-mounted panel as well, so the
    // loop below reads activeSelf again.
    controller.ShowProgressBar(true);
    for (const auto& slider :
         {controller.loadingProgressXR, controller.loadingProgressPC, controller.loadingProgressMobile})
        EXPECT_TRUE(slider->gameObject().activeSelf());
}

}  // namespace
