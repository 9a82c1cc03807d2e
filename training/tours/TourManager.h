#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "training/tours/TourAnnotationData.h"
#include "training/tours/TourReference.h"
#include "training/tours/TourStopData.h"
#include "training/tours/TourTraining.h"

namespace velmora {

class TourAnnotation;
class TourStopUI;
class TourUIController;
struct SpaceAssetData;

// The tour state of a training, held by the experience list (ExperienceManager::tourManager). It
// keeps the stop records that state-machine steps hand over and builds each stop as its record is
// stored (the space's models exist by then): markers on the named parts of both models and a
// world-space stop panel, on which the record's tour annotation is placed. A stop becomes active
// when the live camera enters its trigger (a collider on the "StopTrigger" layer); its panel then
// shows while the camera is within activeStopTriggerDistance of the trigger. Once a space archive
// has loaded it opens the training menu of each experience the space lists and starts the tips on
// a first visit. A new space download, a project unload and the way home reset it: the stop
// panels are destroyed and every list emptied; the markers go with the models.
class TourManager : public engine::Component {
public:
    bool autoStart = true;
    // Read by the runner before it plays a tour step's opening; no operation changes it.
    bool isAnnotationsLoading = false;
    std::vector<TourStopData> tourStopDataList;
    std::vector<TourReference> tourReferenceList;
    std::vector<engine::Ref<TourAnnotation>> tourAnnotationList;
    std::vector<TourAnnotationData> tourAnnotationDataList;
    std::vector<TourTraining> tourTrainingList;
    engine::Ref<TourStopUI> activeTourStopUI;
    engine::Ref<engine::SceneObject> activeStopTrigger;
    float activeStopTriggerDistance = 5.0f;

    bool AutoStart() const { return autoStart; }
    bool IsAnnotationsLoading() const { return isAnnotationsLoading; }
    engine::SceneObject* ActiveStopTrigger() const { return activeStopTrigger.Get(); }

    // Stores a record unless one of the same tour and stop is stored (then only the built stop's
    // pose is refreshed), builds its stop, and puts the record's tour annotation on the panel of the
    // stop it names.
    void SetTourStopData(const TourStopData& record);
    void SetTourAnnotation(TourAnnotation& annotation);
    void TourAnnotationSetBillboard(engine::Transform& target);
    void Reset();
    void CreateTourStops(const TourStopData& record);
    void ShowAnnotations(engine::SceneObject& stopTrigger);
    void HideAnnotations();

    void OnEnable() override { Listen(true); }
    void OnDisable() override { Listen(false); }
    void Update() override;

    // Hub handlers.
    void OnSpaceDownloadComplete(const SpaceAssetData& space);
    void OnSpaceAssetbundleLoadComplete(const SpaceAssetData& space);

private:
    // A member delegate does not keep its object alive: removed again when disabled.
    void Listen(bool on);
    static TourUIController* UIController();
    TourReference* FindReference(std::int32_t tourId, std::int32_t stopId);
    void PlaceStopAnnotation(const TourStopData& record);
    // The trigger of a built stop that holds the point, other than the active one; null for none.
    engine::SceneObject* EnteredTrigger(const engine::Vector3& point) const;
    void KeepPanelInReach(const engine::Vector3& viewer);
};

}  // namespace velmora
