// The space annotation manager on a hand-built space: both model roots with annotated objects,
// targets, mounts and models, the hub and the command director, on a stepped clock.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/viewers/AnnotationView.h"
#include "collaboration/NetworkDirector.h"
#include "collaboration/records/DollhouseAnnotationSyncData.h"
#include "content_loading/records/SpaceAssetData.h"
#include "core/events/EventManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/json/Json.h"
#include "engine/loop/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PointerEventData.h"
#include "viewers/annotations/AnnotationColliders.h"
#include "viewers/annotations/DollhouseAnnotationController.h"
#include "viewers/annotations/DollhouseAnnotationManager.h"

namespace velmora {
namespace {

using engine::SceneObject;
using engine::Vector3;

// The id that the shared space record loads under; the sync tests use 102 as "some other space",
// so the two must differ.
constexpr int kSpaceId = 101;
// One step of the test clock. Every wait below is a whole number of these, so 0.15 s is three
// steps and 0.35 s is seven.
constexpr float kFrame = 0.05f;

// The loops push the corners with z changing fastest, then y, then x, so corners 0 to 3 are the
// face at -h.x. Only that face gets triangles, but the eight positions span the full size, and the
// collider sizes expected below depend on that span.
engine::MeshPtr Cube(const Vector3& size) {
    auto mesh = std::make_shared<engine::Mesh>();
    const Vector3 h = size * 0.5f;
    for (float x : {-h.x, h.x})
        for (float y : {-h.y, h.y})
            for (float z : {-h.z, h.z})
                mesh->positions.push_back({x, y, z});
    mesh->indices = {0, 1, 2, 1, 3, 2};
    mesh->subMeshes.push_back({0, 6});
    return mesh;
}

// The default title and description make a record that opens the canvas. The door passes empty
// ones on purpose, which makes it play its animation instead.
Annotation Record(std::string object, std::string target, std::string title = "Title",
                  std::string description = "Text") {
    Annotation record;
    record.AnnotatedObject = std::move(object);
    record.AnnotationTargetObject = std::move(target);
    record.Title = std::move(title);
    record.Description = std::move(description);
    return record;
}

// A clip that moves the animated node one metre along X over a second.
engine::AnimationClipPtr SlideClip() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Open";
    clip->duration = 1.0f;
    engine::AnimationChannel channel;
    // Times and vectors are parallel: the key at 0 s holds the origin and the key at 1 s holds (1,
    // 0, 0).
    channel.property = engine::AnimationProperty::Translation;
    channel.times = {0.0f, 1.0f};
    channel.vectors = {Vector3(0.0f), Vector3(1, 0, 0)};
    clip->channels.push_back(channel);
    return clip;
}

// SetUp builds both models and fills the space record but does not load it. Each test calls Load
// itself, so it can first move a model or add a hotspot and have the manager see the change. After
// that, tests open and close through the manager or a click and advance time only with Run or
// engine.Step.
class DollhouseAnnotations : public ::testing::Test {
protected:
    void SetUp() override {
        // Ties the tweens to this test's engine, so the shrinks and pops advance with the stepped
        // clock and not with real time.
        engine::Tween::Install(engine);
        auto& hubObject = scene.CreateObject("EventManager");
        hub = &hubObject.AddComponent<EventManager>();
        director = &scene.CreateObject("NetworkDirector").AddComponent<NetworkDirector>();
        manager = &app::BuildAnnotationManager(scene);
        // The listeners count what the manager raises. The hide event is counted under two keys,
        // because its flag tells a close that makes way for another annotation (true) from a plain
        // close (false).
        hub->OnPlayAnnotationAnimation.Add([this] { ++counts["play"]; });
        hub->OnHideActiveAnnotation.Add(
            [this](bool active) { ++counts[active ? "hide(true)" : "hide(false)"]; });
        hub->OnTouchMode.Add([this] { ++counts["touch"]; });
        engine.Step(kFrame);

        dollhouse = &scene.CreateObject("Dollhouse");
        realscale = &scene.CreateObject("Realscale");
        // Dollhouse: a kiosk icon with two looks, its target with mount and model.
        SceneObject& kiosk = Box(*dollhouse, "Kiosk", {0.4f, 0.8f, 0.2f});
        // The names of the two looks must match AnnotationNormalState and AnnotationDisableState
        // in the kiosk's record below.
        kiosk.CreateChild("Kiosk_Normal");
        kiosk.CreateChild("Kiosk_Dimmed");
        SceneObject& target = dollhouse->CreateChild("Kiosk_Target");
        target.CreateChild("UImount").transform().SetLocalPosition({0, 0.5f, 0});
        Box(target, "AnnotationModel", Vector3(0.3f));
        Box(*dollhouse, "Plant", Vector3(0.2f));  // no target
        // This target has a model but nowhere to put the canvas, so its record keeps its key in
        // allAnnotations yet must open nothing.
        SceneObject& broken = dollhouse->CreateChild("Broken_Target");
        Box(broken, "AnnotationModel", Vector3(0.1f));  // no mount
        Box(*dollhouse, "Broken", Vector3(0.2f));
        Box(*dollhouse, "Shared", Vector3(0.2f));
        // Real scale: a sign seen through a mirrored frame, and an animated door.
        SceneObject& frame = realscale->CreateChild("MirroredFrame");
        // The negative X scale would turn a size measured through the world transform negative;
        // the collider test expects positive sizes all the same.
        frame.transform().SetLocalScale({-1, 1, 1});
        Box(frame, "Sign", {1.2f, 0.4f, 0.05f});
        realscale->CreateChild("Sign_Target").CreateChild("UImount");
        Box(*realscale, "Door", {1, 2, 0.1f});
        // The animator sits on an object of its own, beside the door box. The record therefore
        // names both: Door is the annotated object and DoorHinge the one that plays.
        SceneObject& hinge = realscale->CreateChild("DoorHinge");
        door = &hinge.AddComponent<engine::Animator>();
        door->AddState("Open", SlideClip());
        Box(*realscale, "Shared", Vector3(0.2f));

        space.SectionObjectID = kSpaceId;
        space.SectionObjectName = "Test space";
        space._dollHouseModel = dollhouse;
        space._realscaleHouseModel = realscale;
        SpaceMetaData& settings = space.MediaFilePropertyBag;
        // A scale other than 1 makes the collider test tell the two kinds apart: the real-scale
        // boxes double, while the dollhouse boxes keep their measured size.
        settings.AnnotationColliderScale = 2.0f;
        settings.AnnotationUIScale = 1.0f;
        Annotation kioskRecord = Record("Kiosk", "Kiosk_Target");
        kioskRecord.AnnotationNormalState = "Kiosk_Normal";
        kioskRecord.AnnotationDisableState = "Kiosk_Dimmed";
        // Plant and Shared have an empty target name, which is allowed, while Broken names a
        // target that lacks a mount. Shared also stands in the real-scale list, to give one key
        // two claimants.
        settings.DollhouseAnnotations = {kioskRecord, Record("Plant", ""), Record("Broken", "Broken_Target"),
                                         Record("Shared", "")};
        Annotation doorRecord = Record("Door", "", "", "");
        doorRecord.AnimatorObject = "DoorHinge";
        doorRecord.AnimatorState = "Open";
        settings.RealscaleAnnotations = {Record("Sign", "Sign_Target"), doorRecord, Record("Shared", "")};
    }
    // Tweens are stopped through a static call, so they are not tied to the fixture's lifetime.
    // This runs before the fixture's members are destroyed, while the objects being tweened still
    // exist.
    void TearDown() override { engine::Tween::StopAll(); }

    SceneObject& Box(SceneObject& parent, const std::string& name, const Vector3& size) {
        SceneObject& box = parent.CreateChild(name);
        box.AddComponent<engine::MeshRenderer>().SetMesh(Cube(size));
        return box;
    }
    // Hands the space to the manager through the hub, as a finished load, and steps one frame. It
    // can be called again after changing the record, and the new load then replaces the old
    // annotations.
    void Load() {
        hub->OnSpaceLoadCompleteInvoke(space);
        engine.Step(kFrame);
    }
    // Steps the clock to `seconds` after the moment of the call.
    void Run(float seconds) {
        // The small tolerance keeps the last step when the summed 0.05 steps drift just above the
        // target. Run(0.15f) is meant to give three steps, at 0.05, 0.10 and 0.15. Successive
        // calls add up, so Run(0.15f) and then Run(0.2f) stand at 0.35 s.
        for (float t = kFrame; t <= seconds + 1e-4f; t += kFrame)
            engine.Step(kFrame);
    }
    // The path must exist: Find gives null for a missing one and the result is dereferenced here.
    // Tests that expect an object to be gone call Find directly.
    SceneObject& Object(SceneObject& root, const std::string& path) { return *root.Find(path); }
    SceneObject& Canvas() { return *manager->annotationMobile.annotationCanvas; }
    bool CanvasShown() { return Canvas().activeInHierarchy(); }
    // Calls the click handler directly, without a ray or a collider hit. SetUp adds no controller
    // to any object, so this works only after Load has given the object one.
    void Click(SceneObject& object) {
        engine::PointerEventData data;
        object.GetComponent<DollhouseAnnotationController>()->OnPointerClick(data);
    }

    engine::Engine engine;
    // Declared after engine because members are initialised in order and this reference is taken
    // from it.
    engine::Scene& scene = engine.scene();
    EventManager* hub = nullptr;
    NetworkDirector* director = nullptr;
    DollhouseAnnotationManager* manager = nullptr;
    // The pointers to scene objects here do not own them. One test destroys the dollhouse, after
    // which this pointer must not be used.
    SceneObject* dollhouse = nullptr;
    SceneObject* realscale = nullptr;
    engine::Animator* door = nullptr;
    SpaceAssetData space;
    // Reading a key that was never counted inserts it with 0, so a test can expect 0 for an event
    // that was not raised.
    std::map<std::string, int> counts;
};

TEST_F(DollhouseAnnotations, NothingIsOpenAtStartSoAHideOnlyReturnsTouch) {
    EXPECT_EQ(manager->annotationType, AnnotationType::None);
    EXPECT_EQ(manager->CurrentSpaceId(), 0);
    manager->HideActiveAnnotation();
    // With nothing open, the close still gives touch back once, but it raises no hide event, as
    // there is nothing for listeners to put away.
    EXPECT_EQ(counts["touch"], 1);
    EXPECT_EQ(counts["hide(false)"], 0);
    EXPECT_FALSE(manager->IsPanoramaViewOpen());
}

// Both lists resolve; the key both name is the dollhouse record, and each opens its own way.
TEST_F(DollhouseAnnotations, BothListsResolveAndTheDollhouseRecordTakesASharedKey) {
    Load();
    // Seven records give six keys: Shared is in both lists and counts once, and Broken is counted
    // although it cannot open.
    ASSERT_EQ(manager->allAnnotations.size(), 6u);
    EXPECT_TRUE(manager->IsRealScaleAnnotation);
    EXPECT_TRUE(manager->allAnnotations.at("Sign").IsRealscaleRecord);
    EXPECT_FALSE(manager->allAnnotations.at("Kiosk").IsRealscaleRecord);
    const Annotation& shared = manager->allAnnotations.at("Shared");
    EXPECT_FALSE(shared.IsRealscaleRecord);
    EXPECT_EQ(shared.AnnotatedGO.Get(), dollhouse->Find("Shared"));

    manager->ShowAnnotation("Sign");
    Run(0.5f);
    EXPECT_EQ(Object(*realscale, "MirroredFrame/Sign").transform().localScale(), Vector3(0.0f));
    // Opening a second annotation closes the first without a separate hide: the sign grows back
    // from zero to full size, and the one canvas moves from the sign's mount to the kiosk's.
    manager->ShowAnnotation("Kiosk");
    Run(0.5f);
    EXPECT_EQ(Object(*realscale, "MirroredFrame/Sign").transform().localScale(), Vector3(1.0f));
    EXPECT_TRUE(Object(*dollhouse, "Kiosk_Target/AnnotationModel").activeSelf());
    EXPECT_EQ(Canvas().transform().parent(), &Object(*dollhouse, "Kiosk_Target/UImount").transform());
}

// Real-scale boxes measure every renderer when there is no sprite, sized in the object's own axes
// (absolute under a mirrored frame) times the collider scale; dollhouse boxes ignore the scale.
TEST_F(DollhouseAnnotations, AnnotatedObjectsGetRealBoxColliders) {
    struct Row {
        const char* path;
        bool realscale;
        Vector3 size;
    };
    // The sign's mesh is 1.2 by 0.4 by 0.05, and times the collider scale of 2 that gives 2.4 by
    // 0.8 by 0.1. The door doubles likewise, while the kiosk keeps its mesh size of 0.4 by 0.8 by
    // 0.2.
    const Row rows[] = {{"MirroredFrame/Sign", true, {2.4f, 0.8f, 0.1f}},
                        {"Door", true, {2, 4, 0.2f}},
                        {"Kiosk", false, {0.4f, 0.8f, 0.2f}}};
    Load();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        SceneObject& object = Object(row.realscale ? *realscale : *dollhouse, row.path);
        auto* box = object.GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_NEAR(box->size.x, row.size.x, 1e-4f);
        EXPECT_NEAR(box->size.y, row.size.y, 1e-4f);
        EXPECT_NEAR(box->size.z, row.size.z, 1e-4f);
        // The meshes are symmetric about their own origin, so a box centred anywhere else was
        // measured in the wrong space.
        EXPECT_EQ(box->center, Vector3(0.0f));
    }
}

// The two failure values differ. A name with exactly one hash but no clean number after it gives
// 0, as "#7a" does, and a name with no hash or with two gives -1. Leading zeros are read as
// decimal, so "#0702" is 702, and a minus sign is accepted.
TEST_F(DollhouseAnnotations, HotspotIdsFollowTheirOneHash) {
    struct Row {
        const char* name;
        int id;
    };
    const Row rows[] = {{"Lobby$panorama#701", 701}, {"Terrace$panorama#0702", 702}, {"X$panorama#lobby", 0},
                        {"X$panorama#", 0},          {"X$panorama#7a", 0},           {"X$panorama", -1},
                        {"A#1$panorama#2", -1},      {"X$panorama#-5", -5}};
    for (const Row& row : rows)
        EXPECT_EQ(AnnotationColliders::HotspotId(row.name), row.id) << row.name;
}

// A hotspot carries no collider in the model: it gets a box around its renderers, its id and a
// billboard, and it takes no click before its details arrive.
TEST_F(DollhouseAnnotations, HotspotsGetABoxAndTheirIdAtSpaceLoad) {
    // Added before Load, because hotspots are picked up from the model's object names at space
    // load. No annotation record mentions this object.
    Box(*dollhouse, "Lobby$panorama#701", {0.3f, 0.3f, 0.05f});
    Load();
    SceneObject& hotspot = Object(*dollhouse, "Lobby$panorama#701");
    auto* controller = hotspot.GetComponent<DollhouseAnnotationController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->PanoramaId(), 701);
    EXPECT_EQ(controller->annotationType, AnnotationType::Panaroma);
    ASSERT_NE(hotspot.GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_NEAR(hotspot.GetComponent<engine::BoxCollider>()->size.x, 0.3f, 1e-4f);
    Click(hotspot);
    EXPECT_EQ(manager->annotationType, AnnotationType::None);
    EXPECT_FALSE(manager->IsPanoramaLoading());
}

// A real-scale open shrinks the object over 0.3 s, then the canvas pops in at the mount over 0.2 s.
TEST_F(DollhouseAnnotations, RealscaleOpenShowsTheCanvasAfterTheShrink) {
    Load();
    SceneObject& sign = Object(*realscale, "MirroredFrame/Sign");
    manager->ShowAnnotation("Sign");
    // Halfway through the 0.3 s shrink: the sign is between its two sizes and the canvas must
    // still wait.
    Run(0.15f);
    EXPECT_GT(sign.transform().localScale().x, 0.0f);
    EXPECT_LT(sign.transform().localScale().x, 1.0f);
    EXPECT_FALSE(CanvasShown());
    Run(0.2f);  // 0.35 s
    EXPECT_EQ(sign.transform().localScale(), Vector3(0.0f));
    ASSERT_TRUE(CanvasShown());
    // At 0.35 s the canvas has been popping for at most 0.05 s of its 0.2 s, so it is active but
    // not yet full size. By 0.65 s the pop is long over.
    EXPECT_LT(Canvas().transform().localScale().x, 0.99f);
    Run(0.3f);  // 0.65 s
    EXPECT_NEAR(Canvas().transform().localScale().x, 1.0f, 1e-5f);
    EXPECT_EQ(Canvas().transform().parent(), &Object(*realscale, "Sign_Target/UImount").transform());
    EXPECT_EQ(manager->annotationMobile.annotationTitle->text, "Title");
}

// A dollhouse open pops the model in over 0.2 s, then the canvas; the model starts turning at 2 s.
TEST_F(DollhouseAnnotations, DollhouseOpenPopsTheModelThenTheCanvasAndTurnsFromTwoSeconds) {
    Load();
    SceneObject& model = Object(*dollhouse, "Kiosk_Target/AnnotationModel");
    EXPECT_FALSE(model.activeSelf());
    manager->ShowAnnotation("Kiosk");
    // The opened icon itself must not take its dimmed look.
    EXPECT_EQ(Object(*dollhouse, "Kiosk/Kiosk_Dimmed").activeSelf(), false);
    Run(0.1f);
    EXPECT_TRUE(model.activeSelf());
    EXPECT_LT(model.transform().localScale().x, 1.0f);
    EXPECT_FALSE(CanvasShown());
    // EnableActionHide stays false while the model is still popping in and turns true once it has
    // finished, together with the canvas.
    EXPECT_FALSE(model.GetComponent<DollhouseAnnotationController>()->EnableActionHide);
    Run(0.15f);  // 0.25 s
    EXPECT_EQ(model.transform().localScale(), Vector3(1.0f));
    EXPECT_TRUE(CanvasShown());
    EXPECT_TRUE(model.GetComponent<DollhouseAnnotationController>()->EnableActionHide);
    Run(1.6f);  // 1.85 s
    EXPECT_EQ(model.transform().localRotation(), engine::IdentityRotation());
    // Turning starts at 2 s, so at 2.45 s it has run for 0.45 s at most. The wide range from 1 to
    // 15 degrees proves a slow turn without fixing the speed.
    Run(0.6f);  // 2.45 s
    const float turned = model.transform().localEulerAngles().y;
    EXPECT_GT(turned, 1.0f);
    EXPECT_LT(turned, 15.0f);

    // The model's own click closes it for everyone; the turning stops with the close.
    Click(model);
    // The record is cleared and the canvas hidden at once, in the click itself. The model needs a
    // little longer, so it is checked after another 0.2 s.
    EXPECT_FALSE(manager->activeAnnotation);
    EXPECT_FALSE(CanvasShown());
    Run(0.2f);
    EXPECT_FALSE(model.activeSelf());
    const engine::Quaternion stopped = model.transform().localRotation();
    Run(0.5f);
    EXPECT_EQ(model.transform().localRotation(), stopped);
}

// A close within the wait cancels the canvas and the object's tweens: nothing shows afterwards.
TEST_F(DollhouseAnnotations, ACloseBeforeTheCanvasShowsCancelsIt) {
    struct Row {
        const char* key;
        float closeAfter;
    };
    // Each close falls inside the wait: 0.1 s and 0.25 s are within the sign's 0.3 s shrink, and
    // 0.1 s is within the kiosk model's 0.2 s pop. The rows share one load, so each close must
    // also leave its object fit to be opened again.
    const Row rows[] = {{"Sign", 0.1f}, {"Sign", 0.25f}, {"Kiosk", 0.1f}};
    Load();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.key) + " closed after " + std::to_string(row.closeAfter));
        const Annotation& record = manager->allAnnotations.at(row.key);
        manager->ShowAnnotation(row.key);
        Run(row.closeAfter);
        manager->HideActiveAnnotation();
        bool shown = false;
        // Twenty frames are one second, longer than the 0.5 s a full open takes. Looking after
        // each step also catches a canvas that shows for a single frame.
        for (int i = 0; i < 20; ++i) {
            engine.Step(kFrame);
            shown = shown || CanvasShown();
        }
        EXPECT_FALSE(shown);
        EXPECT_EQ(record.AnnotatedGO->transform().localScale(), Vector3(1.0f));
        // The sign's target has only a mount, so its record has no model to check.
        if (record.AnnotationModel) {
            EXPECT_FALSE(record.AnnotationModel->activeSelf());
        }
    }
}

TEST_F(DollhouseAnnotations, AnIconClickOpensOnceAndTintsItsIconAndDimsTheOthers) {
    Load();
    SceneObject& kiosk = Object(*dollhouse, "Kiosk");
    Click(kiosk);
    // The second click comes in the same frame as the first and must neither close the annotation
    // nor open it again.
    Click(kiosk);
    ASSERT_TRUE(manager->activeAnnotation);
    EXPECT_EQ(manager->activeAnnotation->AnnotatedObject, "Kiosk");
    EXPECT_EQ(manager->annotationType, AnnotationType::Other);
    Run(0.3f);
    EXPECT_TRUE(Object(kiosk, "Kiosk_Normal").activeSelf());
    EXPECT_FALSE(Object(kiosk, "Kiosk_Dimmed").activeSelf());
    manager->HideActiveAnnotation();
    EXPECT_EQ(manager->annotationType, AnnotationType::None);
    EXPECT_TRUE(Object(kiosk, "Kiosk_Normal").activeSelf());
}

// Without a target, a dollhouse record shows the canvas under a generated mount 0.1 above the
// dollhouse's origin; the close takes the mount away.
TEST_F(DollhouseAnnotations, ADollhouseRecordWithoutTargetUsesAGeneratedMount) {
    // Moved before Load and away from the origin, so that the expected height of 2.1, the
    // dollhouse's 2 plus 0.1, cannot come from a mount placed at the world origin.
    dollhouse->transform().SetPosition({1, 2, 3});
    Load();
    manager->ShowAnnotation("Plant");
    Run(0.3f);
    ASSERT_TRUE(CanvasShown());
    SceneObject& mount = Canvas().transform().parent()->gameObject();
    EXPECT_EQ(mount.name(), DollhouseAnnotationManager::kGeneratedUIMount);
    EXPECT_NEAR(Canvas().transform().position().y, 2.1f, 1e-5f);
    manager->HideActiveAnnotation();
    engine.Step(kFrame);
    EXPECT_EQ(dollhouse->Find(DollhouseAnnotationManager::kGeneratedUIMount), nullptr);
    // There is one canvas for all annotations, so it must be back under the manager and not go
    // away with its generated mount.
    EXPECT_EQ(Canvas().transform().parent(), &manager->transform());
}

// The untitled door plays its state and switches the project view to its annotation layout; a
// skipped record or a model that is gone opens nothing.
TEST_F(DollhouseAnnotations, AnUntitledRecordPlaysItsStateAndStaleRecordsOpenNothing) {
    Load();
    manager->ShowAnnotation("Door");
    EXPECT_EQ(counts["play"], 1);
    EXPECT_TRUE(door->IsInState("Open"));
    Run(0.5f);
    EXPECT_FALSE(CanvasShown());
    // An untitled record skips the shrink as well as the canvas, so the door keeps its size while
    // it plays.
    EXPECT_EQ(Object(*realscale, "Door").transform().localScale(), Vector3(1.0f));
    manager->ShowAnnotation("Kiosk");  // closes the door first, for another annotation
    EXPECT_EQ(counts["hide(true)"], 1);
    manager->ShowAnnotation("Door");
    manager->HideActiveAnnotation();
    // Exactly one plain hide in the whole sequence: the earlier switches between door and kiosk
    // must not have raised it.
    EXPECT_EQ(counts["hide(false)"], 1);
    EXPECT_EQ(door->currentStateName(), "");

    manager->ShowAnnotation("Broken");
    EXPECT_FALSE(manager->activeAnnotation);
    // The record stays behind in the manager while its objects go, so the next open has to notice
    // that they are gone.
    scene.Destroy(dollhouse);
    engine.Step(kFrame);
    manager->ShowAnnotation("Kiosk");
    EXPECT_FALSE(manager->activeAnnotation);
    EXPECT_EQ(manager->annotationType, AnnotationType::None);
}

// The director's record as it goes to the relay, and the apply rule on local and received ones.
TEST_F(DollhouseAnnotations, TheDirectorsRecordAndItsApplyRule) {
    DollhouseAnnotationSyncData show;
    show.spaceId = kSpaceId;
    show.annotatedObject = "Kiosk";
    show.action = DollhouseAnnotationSyncData::kShow;
    // The exact text is compared, so field names, their order and the written zero for show are
    // all fixed. The hide record below likewise writes its empty object name instead of leaving it
    // out.
    EXPECT_EQ(engine::json::ToString(show), R"({"spaceId":101,"annotatedObject":"Kiosk","action":0})");
    DollhouseAnnotationSyncData hide;
    hide.spaceId = kSpaceId;
    hide.action = DollhouseAnnotationSyncData::kHide;
    EXPECT_EQ(engine::json::ToString(hide), R"({"spaceId":101,"annotatedObject":"","action":1})");

    Load();
    struct Row {
        const char* json;
        const char* openAfter;  // "" for nothing open
    };
    // The rows run in order and each starts from what the one before left open. Another space's id
    // or an unknown action changes nothing. A record without an action counts as show, since the
    // field defaults to it, and the unknown field beside it is ignored.
    const Row rows[] = {
        {R"({"spaceId":101,"annotatedObject":"Kiosk","action":0})", "Kiosk"},
        {R"({"spaceId":102,"annotatedObject":"Sign","action":0})", "Kiosk"},
        {R"({"spaceId":101,"annotatedObject":"Sign","action":7})", "Kiosk"},
        {R"({"spaceId":101,"annotatedObject":"Sign","extra":true})", "Sign"},
        {R"({"spaceId":102,"annotatedObject":"","action":1})", "Sign"},
        {R"({"spaceId":101,"annotatedObject":"","action":1})", ""},
        {R"({"spaceId":101,"annotatedObject":"Nowhere","action":0})", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        DollhouseAnnotationSyncData received;
        ASSERT_TRUE(engine::json::Parse(row.json, received));
        // Calls the receiving end directly, as if the record had just come from another
        // participant.
        director->_SyncDollhouseAnnotation(received);
        EXPECT_EQ(manager->activeAnnotation ? manager->activeAnnotation->AnnotatedObject : "", row.openAfter);
    }

    // The synced forms apply at once, in the same frame.
    manager->ShowAnnotationSynced("Sign");
    EXPECT_EQ(manager->activeAnnotation->AnnotatedObject, "Sign");
    manager->HideActiveAnnotationSynced();
    EXPECT_FALSE(manager->activeAnnotation);
}

TEST_F(DollhouseAnnotations, ASpaceWithoutRealscaleRecordsLoadedLaterRunsInDollhouseMode) {
    Load();
    EXPECT_TRUE(manager->IsRealScaleAnnotation);
    // Only the list of records is emptied and the real-scale model stays, so the mode follows from
    // the records and not from the model.
    space.MediaFilePropertyBag.RealscaleAnnotations.clear();
    space.SectionObjectID = 102;
    Load();
    EXPECT_FALSE(manager->IsRealScaleAnnotation);
    EXPECT_EQ(manager->CurrentSpaceId(), 102);
    EXPECT_FALSE(manager->allAnnotations.contains("Sign"));
}

}  // namespace
}  // namespace velmora
