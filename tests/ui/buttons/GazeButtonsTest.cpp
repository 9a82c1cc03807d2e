/*
 * Checks the gaze and click buttons of the 3D menus together with the desktop button, the button
 * bar, the animator helpers and the collider adder. Most tests get a button from Button3D, call
 * its handlers directly, step time with Frame, Frames or Seconds, and read back the button, its
 * materials or the playspace. Time matters in several of them, since the glow, the selection delay
 * and the colliders depend on how long the scene has run. Buttons keep pointers to the records
 * bound to them, so tests whose records would go before the button unbind them at the end.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/interactables/FurnitureReferenceManger.h"
#include "stage/interactables/TargetManager.h"
#include "tests/ui/menus/MenusTestScene.h"
#include "ui/buttons/ButtonBarController.h"
#include "ui/buttons/ButtonController.h"
#include "ui/buttons/ButtonControllerPC.h"
#include "ui/buttons/ButtonConttollerr.h"
#include "ui/buttons/ButtonHLDisabled.h"
#include "ui/buttons/ButtonHLEnabled.h"
#include "ui/buttons/ObjectButtonController.h"
#include "ui/buttons/ScreenHLDisable.h"
#include "ui/buttons/UIBtnsColliderAdder.h"

namespace velmora::test {
namespace {

// Each call makes a new material, so a colour changed on one mesh does not show on another. A test
// that compares materials by pointer keeps the result and shares it, as the bar test does.
engine::MaterialPtr Material(const engine::Color& color) {
    auto material = std::make_shared<engine::Material>();
    material->SetColor("_Color", color);
    return material;
}

// 3D buttons as the scene would make them: a mesh with its own material, an outline mesh and an
// icon mesh as children, and the three named sound objects.
class GazeButtonsTest : public MenusTestScene {
protected:
    // The sound objects are made before any button, so they are already in the scene when a button
    // first runs.
    GazeButtonsTest() {
        for (const char* name : {"Gaze Audio", "Select Audio", "Deselect Audio"})
            scene().CreateObject(name).AddComponent<engine::AudioSource>();
    }

    // T needs outlineMesh, iconMesh and hoverColor. The returned reference is to a component on a
    // scene object, so it is valid until that object is destroyed.
    template <typename T>
    T& Button3D(const std::string& name) {
        SceneObject& object = scene().CreateObject(name);
        object.transform().SetPosition({0, 0, 3});
        object.AddComponent<engine::MeshRenderer>().materials = {Material({0.2f, 0.3f, 0.4f, 1})};
        SceneObject& outline = object.CreateChild("Outline");
        outline.AddComponent<engine::MeshRenderer>().materials = {Material({1, 1, 1, 1})};
        SceneObject& icon = object.CreateChild("Icon");
        icon.AddComponent<engine::MeshRenderer>().materials = {Material({0.9f, 0.9f, 0.9f, 1})};
        T& button = object.AddComponent<T>();
        button.outlineMesh = outline;
        button.iconMesh = icon.GetComponent<engine::MeshRenderer>();
        button.hoverColor = {0, 1, 0, 1};
        // Runs after the mesh and the button's fields are set, so the button's first frame finds
        // them. Fields a test changes later, such as scaleOnHover, take effect after this frame.
        Frame();
        return button;
    }
    // The outline fades towards white, so one channel is enough to measure it. A material with no
    // emission colour falls back to black and reads as 0.
    static float OutlineGlow(const engine::MaterialPtr& material) {
        return material->GetColor("_EmissionColor", {0, 0, 0, 1}).r;
    }
};

TEST_F(GazeButtonsTest, TheOutlineReachesFullWhiteAboutPointOneSevenSecondsAfterFocus) {
    auto& button = Button3D<ButtonController>("Space");
    button.OnFocusEnter();
    // The journey is the distance between two scales: from (1, 1, 1) to (1.1, 1.1, 1.1) it is 0.1
    // times the square root of 3, about 0.1732.
    EXPECT_NEAR(button.journeyLength, 0.1732f, 1e-3f);
    EXPECT_TRUE(button.outlineMesh->activeSelf());
    struct Sample {
        float after;
        float low, high;  // the outline's glow
    };
    // The bands leave room for whole frames. A glow rising evenly over 0.1732 seconds is about
    // 0.46 at 0.08 and 0.81 at 0.14, while 0.2 lies past the end and must give exactly 1.
    const Sample samples[] = {{0.08f, 0.35f, 0.6f}, {0.14f, 0.7f, 0.92f}, {0.2f, 1.0f, 1.0f}};
    float now = 0.0f;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.after);
        // The clock carries on from the previous sample, so each sample waits only for the time
        // that is left. The small margin keeps rounding in the sum from adding an extra frame.
        for (; now + 1e-4f < s.after; now += kFrame)
            Frame();
        const float glow = OutlineGlow(button.outlineMaterial);
        EXPECT_GE(glow, s.low);
        EXPECT_LE(glow, s.high);
    }
    button.OnFocusExit();
    EXPECT_FALSE(button.outlineMesh->activeSelf());
    // Losing focus has to put the scale back at once, with no frame in between.
    EXPECT_EQ(button.transform().localScale(), engine::Vector3(1.0f));
}

TEST_F(GazeButtonsTest, AButtonAlreadyAtItsHoverScaleGlowsAtOnce) {
    auto& button = Button3D<ButtonController>("Space");
    button.scaleOnHover = 1.0f;  // no journey: the fade is complete from the start
    button.OnFocusEnter();
    EXPECT_EQ(button.journeyLength, 0.0f);
    // Elapsed time and journey length are both zero here, so a plain division would be 0 / 0; the
    // glow must still come out as 1.
    button.Update();  // in the frame of the focus: no time has passed
    EXPECT_FLOAT_EQ(OutlineGlow(button.outlineMaterial), 1.0f);
    Frame();
    EXPECT_FLOAT_EQ(OutlineGlow(button.outlineMaterial), 1.0f);
    // A NaN from a zero-length journey would spread into the transform, where the glow checks
    // would not notice it.
    EXPECT_FALSE(std::isnan(button.transform().position().x));
}

TEST_F(GazeButtonsTest, ASecondClickDuringTheSelectionDelayIsIgnoredBySpaceButtonsOnly) {
    auto& space = Button3D<ButtonController>("Space");
    SpawnableSpace record;
    record.FloorId = 7;
    space.SetSpawnable(&record);
    int loads = 0;
    const int before = playspace->currentFloorId;
    space.OnInputClicked();
    // Three frames are still inside the selection delay, so the next click arrives while the first
    // is pending.
    Frames(3);
    space.OnInputClicked();  // ignored
    EXPECT_FALSE(space.isClickEventEnabled);
    // Long enough for the delay to end, after which the button accepts clicks again and the first
    // click has taken effect.
    Seconds(0.3f);
    EXPECT_TRUE(space.isClickEventEnabled);
    EXPECT_TRUE(space.isSelected);
    EXPECT_EQ(playspace->currentFloorId, 7);  // the director recorded the space shown
    // Without this the check above would prove nothing, as the id could have been 7 from the
    // start.
    EXPECT_NE(before, 7);

    auto& object = Button3D<ObjectButtonController>("Object");
    object.OnSelect.AddListener([&] { ++loads; });
    object.OnInputClicked();
    Frames(3);
    object.OnInputClicked();  // a second selection
    Seconds(0.3f);
    // Both clicks count, although the second came within the time in which the space button
    // ignored its own.
    EXPECT_EQ(loads, 2);
    // The record is a local that ends with this test, while the button stays in the scene;
    // unbinding leaves the button no pointer to a dead record.
    space.SetSpace(nullptr);  // the record goes first
}

TEST_F(GazeButtonsTest, AnObjectButtonSpawnsWhereTheMenusStandThenReplacesTheActiveInteractable) {
    NewSpace();
    Announce();
    // Makes two entries with ids counting from 100, which the checks for 100 and 101 below rely
    // on.
    AddEntries("Table", 2, 100);
    // The furniture itself is the child of the model: the spawned object carries the child's name,
    // as the check for "Lamp" shows.
    SceneObject& chair = scene().CreateObject("ChairModel");
    chair.CreateChild("Chair");
    SceneObject& lamp = scene().CreateObject("LampModel");
    lamp.CreateChild("Lamp");
    objects[0].SetSpawnableObjectGO(&chair);
    objects[1].SetSpawnableObjectGO(&lamp);
    FillCatalogue();
    // Away from the origin on each axis, so an object left at a default position cannot pass the
    // check.
    const Vector3 stand(1.0f, 0.5f, 2.0f);
    menus->transform().SetPosition(stand);
    // Read before the spawn, because the new pair is registered under this id and the counter then
    // moves down: an id of -5 would leave the counter at -6.
    const std::int32_t id = director->selfSpawnId;

    auto& first = Button3D<ObjectButtonController>("Chair button");
    first.SetSpawnable(&objects[0]);
    menus->ShowInteractionMenu();
    first.OnSelectEvent();
    EXPECT_FALSE(menus->IsInteractionMenuEnable());
    const auto* pair = registry->Find(id);
    ASSERT_TRUE(pair && pair->Realsize && pair->Dollhouse);
    EXPECT_EQ(pair->Realsize->objectId, 100);
    ExpectNear(pair->Realsize->Wrapper()->transform().position(), stand);
    EXPECT_EQ(director->selfSpawnId, id - 1);

    // With an active interactable set, the next selection replaces it; before this line the same
    // call spawned a new pair.
    playspace->ActiveFurnitureObject = pair->Realsize.Get();
    auto& second = Button3D<ObjectButtonController>("Lamp button");
    second.SetSpawnable(&objects[1]);
    second.OnSelectEvent();
    // Looked up again under the same id, since the pointer from before the replace may no longer
    // describe what is registered.
    pair = registry->Find(id);
    ASSERT_TRUE(pair && pair->Realsize);
    EXPECT_EQ(pair->Realsize->objectId, 101);
    EXPECT_EQ(pair->Realsize->gameObject().name(), "Lamp");
    ExpectNear(pair->Realsize->Wrapper()->transform().position(), stand);
    EXPECT_EQ(director->selfSpawnId, id - 1);  // a replace keeps the id

    first.SetSpawnableObject(nullptr);  // the records go first
    second.SetSpawnableObject(nullptr);
}

TEST_F(GazeButtonsTest, SelectingASpaceButtonFirstDeselectsEveryRegisteredSpaceButton) {
    auto& first = Button3D<ButtonController>("First");
    auto& second = Button3D<ButtonController>("Second");
    // The list is filled by hand, as deselection reaches the buttons registered here. The second
    // button is in it too, so its own selection must come after the deselecting, or it would end
    // up deselected.
    TargetManager::Instance()->allSpaceButtons = {first.gameObject(), second.gameObject()};
    // OnSelectEvent takes effect at once, without the delay that OnInputClicked has, so no time is
    // stepped here.
    first.OnSelectEvent();
    EXPECT_TRUE(first.isSelected);
    EXPECT_TRUE(first.onoff);
    second.OnSelectEvent();
    EXPECT_FALSE(first.isSelected);
    EXPECT_FALSE(first.onoff);
    EXPECT_FALSE(first.outlineMesh->activeSelf());
    EXPECT_TRUE(second.isSelected);
    EXPECT_TRUE(second.outlineMesh->activeSelf());
}

TEST_F(GazeButtonsTest, ADisabledButtonKeepsTheGreyLookAndHasNoOutline) {
    // Built by hand because isEnabled has to be false before the first frame, and because this
    // button must have no outline mesh.
    SceneObject& object = scene().CreateObject("Disabled");
    object.AddComponent<engine::MeshRenderer>().materials = {Material({0.2f, 0.3f, 0.4f, 1})};
    auto& button = object.AddComponent<ButtonController>();
    button.isEnabled = false;
    Frame();
    // The grey replaces the mesh's own colour of (0.2, 0.3, 0.4, 1); its alpha is 1 / 1.5, about
    // 0.667.
    EXPECT_EQ(object.GetComponent<engine::MeshRenderer>()->material()->GetColor("_Color"),
              (engine::Color{1.0f / 3, 1.0f / 3, 1.0f / 3, 1.0f / 1.5f}));
    // No check follows: the point is that focus can come and go on a button whose outlineMesh is
    // unset.
    button.OnFocusEnter();
    Frames(3);
    button.OnFocusExit();
}

TEST_F(GazeButtonsTest, ButtonsRefuseTheOtherKindOfSpawnableWithAnErrorLine) {
    auto& space = Button3D<ButtonController>("Space");
    auto& object = Button3D<ObjectButtonController>("Object");
    SpawnableObject catalogue;
    SpawnableSpace room;
    // Made before the two calls so that it catches the lines they log.
    LogCapture log;
    space.SetSpawnable(&catalogue);
    object.SetSpawnable(&room);
    // A refused record is not kept, so neither button needs unbinding at the end of the test.
    EXPECT_EQ(space.Space(), nullptr);
    EXPECT_EQ(object.SpawnableObject(), nullptr);
    EXPECT_TRUE(log.Has("ButtonController only supports Space type."));
    EXPECT_TRUE(log.Has("ObjectButtonController only supports SpawnableObject type."));
}

TEST_F(GazeButtonsTest, TheBoundSpacesTextureReachesTheIconUntilTheButtonIsDisabled) {
    auto& button = Button3D<ButtonController>("Space");
    SpawnableSpace record;
    button.SetSpawnable(&record);
    auto texture = std::make_shared<engine::Texture>();
    // Plays the part of a finished download: the bound button listens to this event and puts the
    // texture on its icon.
    record.OnLoadComplete.Invoke(texture);
    EXPECT_EQ(button.iconMaterial->GetTexture("_MainTex"), texture);
    EXPECT_EQ(button.iconMaterial->GetTexture("_EmissionMap"), texture);
    button.SetEnabled(false);
    // Disabling drops the subscription and enabling adds it again, so a button that is off does
    // not react to a load.
    EXPECT_TRUE(record.OnLoadComplete.Empty());
    button.SetEnabled(true);
    EXPECT_FALSE(record.OnLoadComplete.Empty());
    scene().Destroy(&button.gameObject());
    // The frame lets the destruction take effect. A subscription left behind would make a later
    // load call into a button that is gone.
    Frame();
    EXPECT_TRUE(record.OnLoadComplete.Empty());
}

TEST_F(GazeButtonsTest, TheDesktopSpaceButtonLoadsItsSpaceOnClick) {
    SceneObject& object = engine::RectTransform::Create(*canvasObject, "Desktop").gameObject();
    // Added before the controller, whose reaction to a click comes through this component's
    // onClick.
    object.AddComponent<engine::Button>();
    auto& button = object.AddComponent<ButtonControllerPC>();
    SpawnableSpace record;
    record.FloorId = 9;
    button.SetSpawnable(&record);
    // No frame runs between binding and clicking, so the button has to respond as soon as it is
    // set up; the floor id also changes without a delay.
    object.GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(playspace->currentFloorId, 9);
    button.SetSpace(nullptr);  // the record goes first
}

// ---- The head-mounted bar and animator helpers ----

TEST_F(GazeButtonsTest, ABarButtonAlreadySelectedOnlyPlaysTheErrorSound) {
    SceneObject& barObject = scene().CreateObject("Bar");
    auto& bar = barObject.AddComponent<ButtonBarController>();
    std::vector<ButtonConttollerr*> buttons;
    // Both buttons share these two materials, which lets the checks below compare by pointer.
    const auto normal = Material({0.1f, 0.1f, 0.1f, 1});
    const auto activeGazed = Material({0.9f, 0.9f, 0.1f, 1});
    for (const char* name : {"A", "B"}) {
        SceneObject& object = barObject.CreateChild(name);
        auto& button = object.AddComponent<ButtonConttollerr>();
        button.meshRenderer = &object.AddComponent<engine::MeshRenderer>();
        button.NormalMaterial = normal;
        button.ActiveGazedMaterial = activeGazed;
        button.audioSource = &object.AddComponent<engine::AudioSource>();
        // The captures refer to the components themselves, which live on scene objects and so
        // outlast this loop pass.
        button.OnSelect.AddListener([&bar, &button] { bar.Select(button); });
        buttons.push_back(&button);
    }
    // The bar gathers the buttons among its children by the end of this frame; nothing registers
    // them by hand, so they have to exist before it.
    Frame();
    ASSERT_EQ(bar.buttonControllers.size(), 2u);
    int selections = 0;
    // A second listener beside the one that calls the bar; it counts how often the event is
    // raised, so a refused selection leaves the count at 1.
    buttons[0]->OnSelect.AddListener([&] { ++selections; });
    buttons[0]->OnSelectEvent();
    EXPECT_EQ(selections, 1);
    EXPECT_TRUE(buttons[0]->IsSelected);
    EXPECT_EQ(buttons[0]->meshRenderer->material(), activeGazed);
    buttons[0]->OnSelectEvent();  // already selected: the error sound, nothing raised
    EXPECT_EQ(selections, 1);
    // The event reaches the bar through the listener above, and the bar then puts the first button
    // back to its normal material.
    buttons[1]->OnSelectEvent();
    EXPECT_FALSE(buttons[0]->IsSelected);
    EXPECT_EQ(buttons[0]->meshRenderer->material(), normal);
}

TEST_F(GazeButtonsTest, AnimatorStatesChangeOnlyTheAlphaOfTheTextMeshesAndHideAPlayedOutScreen) {
    SceneObject& screen = scene().CreateObject("Screen");
    auto& animator = screen.AddComponent<engine::Animator>();
    // The states have no clip, since only entering and leaving them matters here; each helper acts
    // on the state whose name it holds.
    animator.AddState("Enabled", nullptr);
    animator.AddState("Disabled", nullptr);
    animator.AddState("Out", nullptr);
    SceneObject& label = screen.CreateChild("Label");
    auto& text = label.AddComponent<engine::TextMesh>();
    text.color = {1, 0, 0, 1};
    // The label is inactive, so the helpers have to reach text meshes on inactive children as
    // well.
    label.SetActive(false);
    auto& enabled = screen.AddComponent<ButtonHLEnabled>();
    enabled.stateName = "Enabled";
    auto& disabled = screen.AddComponent<ButtonHLDisabled>();
    disabled.stateName = "Disabled";
    screen.AddComponent<ScreenHLDisable>().stateName = "Out";
    animator.Play("Disabled");
    // Only the alpha drops to 0.5; the red stays as it was, and entering "Enabled" brings the
    // alpha back to 1.
    EXPECT_EQ(text.color, (engine::Color{1, 0, 0, 0.5f}));
    animator.Play("Enabled");
    EXPECT_EQ(text.color, (engine::Color{1, 0, 0, 1}));
    animator.Play("Out");
    // Entering the state must not hide the screen, or its closing animation would never be seen;
    // the hiding comes when the state is left.
    EXPECT_TRUE(screen.activeSelf());
    animator.Play("Enabled");  // leaving "Out"
    EXPECT_FALSE(screen.activeSelf());
}

TEST_F(GazeButtonsTest, UiRectanglesGetBoxCollidersOfTheirSizeAfterASecond) {
    SceneObject& spaces = engine::RectTransform::Create(*canvasObject, "Spaces").gameObject();
    engine::RectTransform::Create(spaces, "Tile", {120, 80});
    SceneObject& users = engine::RectTransform::Create(*canvasObject, "Users").gameObject();
    engine::RectTransform::Create(users, "User", {60, 40});
    auto& adder = scene().CreateObject("Adder").AddComponent<UIBtnsColliderAdder>();
    adder.spaces = spaces;
    adder.users = users;
    // Just short of the second, so no collider may exist yet; the further 0.2 brings the total to
    // 1.1 and past it.
    Seconds(0.9f);
    EXPECT_EQ(spaces.GetChild(0)->GetComponent<engine::BoxCollider>(), nullptr);
    Seconds(0.2f);
    // One child from each parent: the containers themselves are not counted.
    ASSERT_EQ(adder.uiObjects.size(), 2u);
    const auto* box = users.GetChild(0)->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    // Width and height come from the rectangle, 60 by 40, and a thin depth of 0.01 gives the flat
    // element a volume.
    EXPECT_EQ(box->size, engine::Vector3(60, 40, 0.01f));
}

}  // namespace
}  // namespace velmora::test
