// The tour manager in the app's scene: stops built from the runner's records on a space of the
// test's own, the active stop and its panel's reach, the reset, the annotations' press and the
// annotation screen's text view.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/storage/Hash128.h"
#include "stage/presentation/Billboard.h"
#include "tests/training/tours/TourScene.h"
#include "training/scaling/ScaleWithDistance.h"
#include "training/tours/TourVideoAnnotationPlayer.h"

namespace tours_test {
namespace {

using velmora::TourAnnotation;

// Feeds tour records to the tour manager, moves a viewer through the scene and checks which stops,
// panels and annotations result. SetTourStopData stores a record and builds a reference to its
// stop on the real-scale model and the dollhouse, along with a panel. Entering a stop's trigger
// makes that stop active, and from then on the viewer's distance and the camera mode decide
// whether its panel shows. A record therefore has to be stored before the viewer moves, and a
// reset clears the lists that later records depend on. The last tests cover annotations on their
// own: press, sprite, text view, cache keys and time labels.
class TourManagerTest : public TourScene {};

// Compares each axis on its own, so a failure names the axis that is off, and allows a thousandth
// of a unit for rounding in the transforms.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(TourManagerTest, AStoredRecordBuildsItsStopOnBothModelsWithItsPanelAndAnnotation) {
    tours().SetTourStopData(Record(1, "Stop_Desk", {0.5f, 0.0f, 0.0f}, 71));

    ASSERT_EQ(tours().tourReferenceList.size(), 1u);
    const velmora::TourReference& stop = tours().tourReferenceList.front();
    ASSERT_TRUE(stop.dollHouseTourStopPoint);
    ASSERT_TRUE(stop.realScaleTourStopPoint);
    EXPECT_TRUE(stop.dollHouseTourStopPoint->isDollHouseStopPoint);
    // The stop point is a component on the model's own part of that name, not on a newly created
    // object.
    EXPECT_EQ(&stop.dollHouseTourStopPoint->gameObject(), &Part(*dollhouse_, "Stop_Desk"));
    const velmora::TourStopPoint& real = *stop.realScaleTourStopPoint;
    EXPECT_FALSE(real.isDollHouseStopPoint);
    // The pose: the target's world pose plus the record's offsets; the target only marks it.
    ExpectNear(real.StopPosition(), {1.5f, 1.6f, 0.0f});
    EXPECT_NEAR(real.StopRotation().y, 90.0f, 1e-2f);
    EXPECT_FALSE(Part(*realscale_, "Stop_Desk_Pose").activeSelf());
    EXPECT_TRUE(Part(*dollhouse_, "Stop_Desk_Pose").activeSelf()) << "the dollhouse marker takes no pose";
    SceneObject& trigger = Part(*realscale_, "Stop_Desk_Trigger");
    EXPECT_EQ(real.StopTrigger(), &trigger);
    // The trigger is moved to a layer of its own and only its renderer is switched off. The object
    // has to stay usable, because entering it is what activates the stop.
    EXPECT_EQ(trigger.layer(), engine::Layers::NameToLayer("StopTrigger"));
    EXPECT_FALSE(trigger.GetComponent<engine::MeshRenderer>()->IsEnabled());
    // The stored record is completed while the stop is built: its stop object refers to the part
    // on the real-scale model, not to the one on the dollhouse.
    EXPECT_EQ(tours().tourStopDataList.front().choiceStopPoint.stopGO.Get(), &Part(*realscale_, "Stop_Desk"));

    velmora::TourStopUI* panel = Panel(1);
    // Fatal on purpose, since the lines below dereference the panel.
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject().name(), "Console tour_Stop_Desk");
    EXPECT_EQ(panel->gameObject().parent(), controller().tourPanelRoot.Get());
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "a panel shows only near the active stop";
    // The answer's annotation stands on the panel where its part stood; the part is hidden.
    const auto placed = panel->gameObject().GetComponentsInChildren<TourAnnotation>(true);
    // The search includes inactive objects, because the panel is still hidden at this point.
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed.front()->AnnotationId(), 71);
    EXPECT_EQ(placed.front()->annotationTarget.Get(), &Part(*realscale_, "Stop_Desk_Note"));
    ExpectNear(placed.front()->transform().position(), {0.0f, 1.5f, 1.0f});
    EXPECT_FALSE(Part(*realscale_, "Stop_Desk_Note").activeSelf());
}

TEST_F(TourManagerTest, ARepeatedStopKeepsTheFirstRecordAndOnlyRefreshesTheBuiltPose) {
    tours().SetTourStopData(Record(1, "Stop_Desk", {0.5f, 0.0f, 0.0f}, 71));
    velmora::TourStopData again = Record(1, "Stop_Desk", {0.0f, 2.0f, 0.0f}, 71);
    // Marks the second record so that the two can be told apart; the first one carries 41 in this
    // field.
    again.mediaFileAnnotation.AnnotationID = 99;
    tours().SetTourStopData(again);

    ASSERT_EQ(tours().tourStopDataList.size(), 1u);
    EXPECT_EQ(tours().tourStopDataList.front().mediaFileAnnotation.AnnotationID, 41)
        << "the first record stays";
    ASSERT_EQ(tours().tourReferenceList.size(), 1u);
    const velmora::TourStopPoint& real = *tours().tourReferenceList.front().realScaleTourStopPoint;
    // The target stands at {1, 1.6, 0}, so the new offset of {0, 2, 0} gives {1, 3.6, 0}. The new
    // offset replaces the first one of {0.5, 0, 0}; adding both would give {1.5, 3.6, 0}.
    ExpectNear(real.StopPosition(), {1.0f, 3.6f, 0.0f});
    EXPECT_EQ(Panel(1)->gameObject().GetComponentsInChildren<TourAnnotation>(true).size(), 1u)
        << "an annotation is placed once";

    // A stop without a part of its name on either model is built without stop points.
    tours().SetTourStopData(Record(2, "Stop_Missing"));
    // The record still gets an entry in the list, so code that walks the references has to expect
    // empty stop points.
    ASSERT_EQ(tours().tourReferenceList.size(), 2u);
    EXPECT_FALSE(tours().tourReferenceList.back().realScaleTourStopPoint);
    EXPECT_FALSE(tours().tourReferenceList.back().dollHouseTourStopPoint);
}

TEST_F(TourManagerTest, ThePanelShowsWithinFiveUnitsOfTheEnteredTriggerAndKeepsItsStateInOrbit) {
    tours().SetTourStopData(Record(1, "Stop_Desk"));
    engine::SceneObject& panel = Panel(1)->gameObject();
    // Three units away is within the panel's reach, yet the panel stays hidden: distance counts
    // only once a trigger has been entered.
    MoveViewer({3.0f, 0.0f, 0.0f});
    EXPECT_EQ(tours().ActiveStopTrigger(), nullptr) << "near is not inside: no stop is active yet";
    EXPECT_FALSE(panel.activeSelf());

    MoveViewer({0.1f, 0.0f, 0.0f});  // into the trigger
    EXPECT_EQ(tours().ActiveStopTrigger(), &Part(*realscale_, "Stop_Desk_Trigger"));
    EXPECT_TRUE(panel.activeSelf());

    struct Step {
        Vector3 viewer;
        velmora::CameraMode mode;
        bool shown;
    };
    // The rows run in order and each starts from the panel state the previous one left. The reach
    // is strict: 4.99 shows the panel and 5.0 hides it, along x as well as z. Orbit keeps the last
    // state both ways: shown at 9 units in the fourth row, hidden at 4 units in the last.
    const Step kWalk[] = {
        {{4.99f, 0, 0}, velmora::CameraMode::FreeLookMode, true},
        {{5.0f, 0, 0}, velmora::CameraMode::FreeLookMode, false},
        {{0, 0, 4.99f}, velmora::CameraMode::ARMode, true},
        {{9.0f, 0, 0}, velmora::CameraMode::OrbitMode, true},  // orbit: nothing changes
        {{9.0f, 0, 0}, velmora::CameraMode::FreeLookMode, false},
        {{0, 0, 4.0f}, velmora::CameraMode::OrbitMode, false},
    };
    for (const Step& step : kWalk) {
        SCOPED_TRACE(::testing::Message() << "viewer at " << step.viewer.x << ", " << step.viewer.z
                                          << " mode " << static_cast<int>(step.mode));
        // The mode is set before the move, so that the new position is judged under the mode of
        // its own row.
        rig().cameraMode = step.mode;
        MoveViewer(step.viewer);
        EXPECT_EQ(panel.activeSelf(), step.shown);
    }
}

TEST_F(TourManagerTest, EnteringAnotherStopsTriggerHidesThePreviousPanelFirst) {
    tours().SetTourStopData(Record(1, "Stop_Desk"));
    tours().SetTourStopData(Record(2, "Stop_Window"));
    MoveViewer({0.0f, 0.0f, 0.0f});
    ASSERT_TRUE(Panel(1)->gameObject().activeSelf());

    // This is inside the second stop's trigger and about 20 units from the first stop. The active
    // panel changes hands, so only the second one may be showing.
    MoveViewer({20.0f, 0.0f, 0.2f});
    EXPECT_FALSE(Panel(1)->gameObject().activeSelf());
    EXPECT_TRUE(Panel(2)->gameObject().activeSelf());
    EXPECT_EQ(tours().activeTourStopUI.Get(), Panel(2));

    // The viewer has not moved, so the panel goes because of this call and not because of
    // distance. The active trigger is cleared as well.
    tours().HideAnnotations();
    EXPECT_FALSE(Panel(2)->gameObject().activeSelf());
    EXPECT_EQ(tours().ActiveStopTrigger(), nullptr);
}

TEST_F(TourManagerTest, AResetDestroysThePanelsAndEmptiesTheListsSoRecordsAreStoredAfresh) {
    tours().SetTourStopData(Record(1, "Stop_Desk", {}, 71));
    MoveViewer({0.0f, 0.0f, 0.0f});
    // Held as a Ref and not as a plain pointer, because it is tested after the object is destroyed
    // and must then read as empty.
    engine::Ref<engine::SceneObject> panel = &Panel(1)->gameObject();
    // The reset is reached through the hub's home event, not by calling the tour manager directly.
    hub().OnVelmoraHomeInvoke();
    Frame();

    EXPECT_FALSE(panel) << "the panel is destroyed";
    EXPECT_TRUE(tours().tourReferenceList.empty());
    EXPECT_TRUE(tours().tourStopDataList.empty());
    EXPECT_TRUE(tours().tourAnnotationList.empty());
    Frame();  // the destroyed panel counts as absent: the frame's test does nothing

    // Uses id 1 again with another stop. If the old record had survived, the list would have a
    // second entry or would still name Stop_Desk.
    tours().SetTourStopData(Record(1, "Stop_Window"));
    ASSERT_EQ(tours().tourStopDataList.size(), 1u);
    EXPECT_EQ(tours().tourStopDataList.front().choiceStopPoint.StopName, "Stop_Window");
}

TEST_F(TourManagerTest, PressingAnAnnotationGrowsItAndReleasingRestoresItsScale) {
    SceneObject& sign = scene().CreateObject("Sign");
    auto& annotation = sign.AddComponent<TourAnnotation>();
    struct Case {
        velmora::CameraMode mode;
        float factor;
    };
    for (const Case& press :
         {Case{velmora::CameraMode::ARMode, 1.05f}, Case{velmora::CameraMode::FreeLookMode, 1.2f}}) {
        SCOPED_TRACE(static_cast<int>(press.mode));
        rig().cameraMode = press.mode;
        // A starting scale other than one tells multiplying from setting: a press gives 2 x 1.05 =
        // 2.1 in AR mode and 2 x 1.2 = 2.4 in free look, and the release must return to 2, not to
        // 1.
        sign.transform().SetLocalScale(Vector3(2.0f));
        Press(annotation, true);
        ExpectNear(sign.transform().localScale(), Vector3(2.0f * press.factor));
        Press(annotation, false);
        ExpectNear(sign.transform().localScale(), Vector3(2.0f));
    }
    Press(annotation, false);  // a release without a press keeps the scale
    ExpectNear(sign.transform().localScale(), Vector3(2.0f));
}

TEST_F(TourManagerTest, TheRunnersAnnotationFacesTheCameraOnItsSpriteAndIsListedOnce) {
    SceneObject& sign = Part(*realscale_, "Stop_Desk_Note");
    sign.AddComponent<engine::SphereCollider>().radius = 0.25f;
    SceneObject& sprite = sign.CreateChild("Marker");
    sprite.AddComponent<engine::SpriteRenderer>();
    // The offset makes it visible where the holder is placed: it has to take over this position,
    // so the sprite stays where it was above the sign.
    sprite.transform().SetLocalPosition({0.0f, 0.3f, 0.0f});
    auto& annotation = sign.AddComponent<TourAnnotation>();
    ManipChoice::StopAnnotation content;
    content.AnnotationId = 5;
    annotation.Init(content);
    // The annotation has now been through both Init and this call, and the list may still hold it
    // just once.
    tours().SetTourAnnotation(annotation);

    SceneObject* holder = Named(sign, "Stop_Desk_Note_SpriteParent");
    ASSERT_NE(holder, nullptr);
    // The sprite is moved under a new holder, which carries the billboard and the distance
    // scaling. Those two can then turn and scale the holder without touching the sign, while the
    // sprite keeps its own half turn inside it.
    EXPECT_EQ(sprite.parent(), holder);
    ExpectNear(holder->transform().localPosition(), {0.0f, 0.3f, 0.0f});
    EXPECT_NEAR(sprite.transform().localEulerAngles().y, 180.0f, 1e-2f);
    EXPECT_NE(holder->GetComponent<velmora::Billboard>(), nullptr);
    EXPECT_NE(holder->GetComponent<velmora::ScaleWithDistance>(), nullptr);
    EXPECT_EQ(sign.layer(), engine::Layers::NameToLayer("UI"));
    EXPECT_EQ(tours().tourAnnotationList.size(), 1u);

    // Redirects the billboard of an annotation that is already listed, so the camera can be
    // changed after the annotation is set up.
    tours().TourAnnotationSetBillboard(viewer_->transform());
    EXPECT_EQ(holder->GetComponent<velmora::Billboard>()->TargetTransform(), &viewer_->gameObject());
}

// ---- The annotation screen's text view ----

TEST_F(TourManagerTest, ATextSlidesInAnArrowSlidesItOutAndACameraChangeClosesItEvenWhenClosed) {
    velmora::TourAnnotationScreen& view = screen();
    const Vector3 start = view.textPanel->transform().localPosition();
    const Vector3 target = view.textTargetPanel->transform().localPosition();
    // Were both positions equal, the slide checks below would pass without anything having moved.
    ASSERT_NE(start.x, target.x);
    SceneObject& object = scene().CreateObject("Annotations");
    auto& text = object.CreateChild("Text").AddComponent<TourAnnotation>();
    text.manipChoiceStopAnnotation.AnnotationType = 1;
    text.manipChoiceStopAnnotation.AnnotationText = "The console powers the lifts.";
    auto& arrow = object.CreateChild("Arrow").AddComponent<TourAnnotation>();
    // Arrows use the same type field as content annotations, so the click handler tells them apart
    // by this value alone.
    arrow.manipChoiceStopAnnotation.AnnotationType = velmora::TourStopUI::kRightArrow;

    Click(arrow);  // the text is not shown: nothing
    EXPECT_FALSE(view.tourAnnotationPanel->activeSelf());
    Click(text);
    EXPECT_TRUE(view.tourAnnotationPanel->activeSelf());
    EXPECT_EQ(view.descriptionText->text, "The console powers the lifts.");
    // Twenty frames outlast the 0.3 s slide; ten do not, which the last part of this test relies
    // on.
    Frames(20);
    ExpectNear(view.textPanel->transform().localPosition(), target);

    Click(arrow);
    Frames(20);
    EXPECT_FALSE(view.textPanel->activeSelf());
    EXPECT_FALSE(view.tourAnnotationPanel->activeSelf());
    EXPECT_TRUE(view.descriptionText->text.empty());
    // The panel is put back at its starting position, so the next text slides in from the same
    // place.
    ExpectNear(view.textPanel->transform().localPosition(), start);

    // Closed already, a camera change slides it out again and hides the root when the slide ends.
    view.tourAnnotationPanel->SetActive(true);
    hub().OnCameraChangeInvoke();
    Frames(10);
    EXPECT_TRUE(view.tourAnnotationPanel->activeSelf()) << "hidden only once the 0.3 s slide has ended";
    Frames(10);
    EXPECT_FALSE(view.tourAnnotationPanel->activeSelf());
}

// ---- Cache keys and timer labels ----

TEST_F(TourManagerTest, TourContentIsCachedUnderKeysThatHashTheAddressTheyFetch) {
    ManipChoice::StopAnnotation annotation;
    annotation.AnnotationId = 12;
    annotation.AnnotationThumbnail = "http://host/images/t.jpg";
    annotation.AnnotationPath = "http://host/storage/v.mp4";
    using Type = velmora::CachedAssetType;
    struct Case {
        TourAnnotation::Content content;
        std::string url;
        std::string subName;
        Type type;
    };
    // The address carries the size asked for: h=800 for an image thumbnail, h=256 for a video
    // thumbnail, w=800 for a full image, and nothing for the video file. All four use id 12, so
    // the Image or Video part and the _Thumbnail ending are what keep their names apart.
    const Case kKeys[] = {
        {TourAnnotation::ImageThumbnail(annotation), "http://host/images/t.jpg?h=800",
         "TourAnnotation/AnnotationImage/Image_12/_Thumbnail", Type::TourAnnotationThumbnails},
        {TourAnnotation::VideoThumbnail(annotation), "http://host/images/t.jpg?h=256",
         "TourAnnotation/AnnotationVideo/Video_12/_Thumbnail", Type::TourAnnotationThumbnails},
        {TourAnnotation::VideoFile(annotation), "http://host/storage/v.mp4",
         "TourAnnotation/AnnotationVideo/Video_12", Type::TourAnnotationContents},
        {TourAnnotation::FullImage("http://host/images/p.jpg", 12), "http://host/images/p.jpg?w=800",
         "TourAnnotation/AnnotationImage/Image_12", Type::TourAnnotationContents},
    };
    for (const Case& key : kKeys) {
        SCOPED_TRACE(key.subName);
        EXPECT_EQ(key.content.url, key.url);
        EXPECT_EQ(key.content.key.Name.first, "1");
        EXPECT_EQ(key.content.key.Name.second, key.subName);
        EXPECT_EQ(key.content.key.AssetType, key.type);
        // The hash covers the address with its size query, so asking for another size changes it
        // just as a new file address does.
        EXPECT_EQ(key.content.key.Hash, engine::Hash128::Compute(key.url))
            << "a new address is a new version";
    }
    // Pins the numbers behind the two names, so that reordering the enum's members fails here.
    EXPECT_EQ(static_cast<int>(Type::TourAnnotationThumbnails), 9);
    EXPECT_EQ(static_cast<int>(Type::TourAnnotationContents), 8);
}

// Fractions of a second are dropped, not rounded: 65.4 s reads 01:05, and the 59.6 s left of a 125
// s video read 00:59 and not 01:00. The two labels therefore add up to one second less than the
// video's length. Minutes do not roll over into hours, so 6000 s reads 100:00.
TEST(TourVideoTimeLabelTest, MinutesAndSecondsOfTheMilliseconds) {
    struct Case {
        float milliseconds;
        const char* label;
    };
    const Case kLabels[] = {
        {65400.0f, "01:05"},              // elapsed 65.4 s
        {125000.0f - 65400.0f, "00:59"},  // left of a 125 s video
        {0.0f, "00:00"},
        {3599999.0f, "59:59"},
        {6000000.0f, "100:00"},
    };
    for (const Case& time : kLabels)
        EXPECT_EQ(velmora::TourVideoAnnotationPlayer::TimeLabel(time.milliseconds), time.label)
            << time.milliseconds;
}

}  // namespace
}  // namespace tours_test
