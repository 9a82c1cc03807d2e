/*
 * Gives tour tests a small world in which stops can be built, walked into and clicked. SetUp
 * builds two models with the same child names, hangs them on a space record and makes a test
 * camera the live one. Record then describes a stop by names that match the children made by
 * BuildStop; those names are the link between the data and the scene. A test moves the viewer with
 * MoveViewer, finds a built stop through Panel and sends pointer events with Press or Click.
 */
#pragma once

#include <memory>
#include <string>

#include "content_loading/records/SpaceAssetData.h"
#include "engine/json/Json.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/PointerEventData.h"
#include "tests/app/AppShellScene.h"
#include "training/experience/ExperienceManager.h"
#include "training/tours/TourAnnotation.h"
#include "training/tours/TourAnnotationScreen.h"
#include "training/tours/TourManager.h"
#include "training/tours/TourStopPoint.h"
#include "training/tours/TourStopUI.h"
#include "training/tours/TourUIController.h"
#include "ui/menus/WorldspaceUI.h"

namespace tours_test {

using engine::SceneObject;
using engine::Vector3;
using velmora::ManipChoice;

inline constexpr int kTour = 3;
inline constexpr const char* kTourName = "Console tour";
// BuildModel names the tour child with this and Record writes it to preAnim, so both sides change
// together.
inline constexpr const char* kTourPart = "ConsoleTour";  // the tour step's PreAnimName
// The stops stand 20 apart, so their spheres cannot overlap: one covers x from -0.5 to 0.5, the
// other from 19.5 to 20.5. The viewer is therefore in at most one stop's trigger.
inline constexpr float kTriggerRadius = 0.5f;

// The app's own scene (tablet set, headless) with a small space of its own: a real-scale model and
// a dollhouse, each with a tour part holding two stops ("Stop_Desk" at x = 0, "Stop_Window" at
// x = 20), each stop with a trigger sphere (mesh shown), a pose target and an annotation part. The
// viewer is a camera of the test's, made the rig's live camera in free look.
class TourScene : public app_test::AppShellScene {
protected:
    void SetUp() override {
        StartFresh(true, true);
        state().SetProjectIdOnly(app_test::ids::kHarbourOffice);
        realscale_ = &BuildModel("TourRealscale");
        dollhouse_ = &BuildModel("TourDollhouse");
        space_ = std::make_shared<velmora::SpaceAssetData>();
        space_->_realscaleHouseModel = realscale_;
        space_->_dollHouseModel = dollhouse_;
        // Made current only after both model fields are filled, so the space is never current
        // without its models.
        spaces().currentSpace = space_;
        SceneObject& viewer = scene().CreateObject("Viewer");
        viewer_ = &viewer.AddComponent<engine::Camera>();
        // Camera and mode are assigned directly, with no mode switch through the app's events; the
        // frame that follows runs with both in place.
        rig().currentActiveCamera = viewer_;
        rig().cameraMode = velmora::CameraMode::FreeLookMode;
        Frame();
    }

    // Both models use the same names and the same positions, so a search by name has to start from
    // one model's root, as Part does.
    SceneObject& BuildModel(const std::string& name) {
        SceneObject& root = scene().CreateObject(name);
        SceneObject& tour = root.CreateChild(kTourPart);
        BuildStop(tour, "Stop_Desk", Vector3(0.0f, 0.0f, 0.0f));
        BuildStop(tour, "Stop_Window", Vector3(20.0f, 0.0f, 0.0f));
        return root;
    }
    // The suffixes _Trigger, _Pose and _Note are repeated in Record; a suffix changed here must be
    // changed there too, or the record names a child that does not exist.
    static void BuildStop(SceneObject& tour, const std::string& name, const Vector3& at) {
        SceneObject& stop = tour.CreateChild(name);
        stop.transform().SetPosition(at);
        SceneObject& trigger = stop.CreateChild(name + "_Trigger");
        trigger.AddComponent<engine::MeshRenderer>();
        trigger.AddComponent<engine::SphereCollider>().radius = kTriggerRadius;
        SceneObject& pose = stop.CreateChild(name + "_Pose");
        // Local to the stop, so Stop_Window at x = 20 has its pose at (21, 1.6, 0), outside the
        // trigger sphere and turned by 90 degrees. A test can thus tell the pose from the trigger
        // by position and by rotation.
        pose.transform().SetLocalPosition(Vector3(1.0f, 1.6f, 0.0f));
        pose.transform().SetLocalEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
        SceneObject& note = stop.CreateChild(name + "_Note");
        note.transform().SetLocalPosition(Vector3(0.0f, 1.5f, 1.0f));
    }

    // The stop record of one answer: the stop, and a tour annotation on the same stop.
    static velmora::TourStopData Record(int stopId, const std::string& stopName, const Vector3& offset = {},
                                        int annotationId = 0, int annotationType = 1) {
        ManipChoice::Response answer;
        answer.StopPoint.TourId = kTour;
        answer.StopPoint.TourName = kTourName;
        answer.StopPoint.StopId = stopId;
        answer.StopPoint.StopName = stopName;
        answer.StopPoint.StopTrigger = stopName + "_Trigger";
        answer.StopPoint.StopGameObject = stopName + "_Pose";
        answer.StopPoint.StopLocalPosition = offset;
        // With the default id of 0 the annotation keeps its default values and the record
        // describes a stop alone.
        if (annotationId > 0) {
            answer.Annotation.TourId = kTour;
            answer.Annotation.StopId = stopId;
            answer.Annotation.AnnotationId = annotationId;
            answer.Annotation.AnnotationType = annotationType;
            answer.Annotation.AnnotationText = "Note " + std::to_string(annotationId);
            answer.Annotation.AnontationGameObject = stopName + "_Note";
        }
        velmora::TourStopData record;
        // Derived from the stop, so stop 2 gives 42; two records for the same stop share this id
        // even when their annotations differ.
        record.mediaFileAnnotation.AnnotationID = 40 + stopId;
        record.mediaFileAnnotation.MediaFileID = 400;
        // The answer is written out as JSON here, so each field of it has to be set before this
        // line. The stop is also stored as a plain struct below, and both copies come from the
        // same answer.
        record.mediaFileAnnotation.TextContent = engine::json::ToString(answer);
        record.choiceStopPoint = answer.StopPoint;
        record.preAnim = kTourPart;
        return record;
    }

    velmora::TourManager& tours() { return *velmora::ExperienceManager::Instance()->tourManager; }
    velmora::TourUIController& controller() {
        return *ui().WorldSpaceUI()->tourUIController->GetComponent<velmora::TourUIController>();
    }
    velmora::TourAnnotationScreen& screen() { return *set().tourAnnotationScreen; }
    SceneObject& Part(SceneObject& model, const std::string& name) {
        SceneObject* part = Named(model, name);
        EXPECT_NE(part, nullptr) << name;
        return *part;
    }
    // The built stop's panel, or null.
    velmora::TourStopUI* Panel(int stopId) {
        for (const velmora::TourReference& reference : tours().tourReferenceList)
            if (reference.stopId == stopId)
                return reference.tourStopUI.Get();
        return nullptr;
    }
    // The move is a jump: going from x = 0 to x = 20 shows the app no position in between. The
    // frame afterwards gives per-frame code one pass at the new place before the caller checks
    // anything.
    void MoveViewer(const Vector3& to) {
        viewer_->transform().SetPosition(to);
        Frame();
    }
    // Sends one half of a press, so that a test can run frames between the down and the up.
    static void Press(velmora::TourAnnotation& annotation, bool down) {
        engine::PointerEventData event;
        if (down)
            annotation.OnPointerDown(event);
        else
            annotation.OnPointerUp(event);
    }
    // Calls the click handler alone; no down or up event goes with it.
    static void Click(velmora::TourAnnotation& annotation) {
        engine::PointerEventData event;
        annotation.OnPointerClick(event);
    }

    // The scene owns the objects behind the raw pointers, which are null until SetUp has run.
    SceneObject* realscale_ = nullptr;
    SceneObject* dollhouse_ = nullptr;
    std::shared_ptr<velmora::SpaceAssetData> space_;
    engine::Camera* viewer_ = nullptr;
};

}  // namespace tours_test
