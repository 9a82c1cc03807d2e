/*
 * Lets subsystems signal each other without knowing who listens. Each event is a public member
 * paired with a small const method that passes its arguments straight to the event, so a raiser
 * carries on only after the subscribers have returned. The hub neither checks nor enforces an
 * order between events: sequences such as before, start and complete are up to the code that
 * raises them. Reference arguments belong to the raiser, so a subscriber that needs one after the
 * call has to copy it.
 */
#pragma once

#include <memory>
#include <string>

#include "core/events/RequestPointers.h"
#include "engine/events/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/Singleton.h"

namespace engine {
// Declared without its values to keep the device header out of this widely included one. A scoped
// enum declared this way has int as its underlying type, and its definition must agree with that.
enum class DeviceOrientation;
}  // namespace engine

namespace velmora {

// Only references to these types pass through the hub, so declarations are enough. A subscriber
// that reads their members has to include the defining headers itself.
struct Project;
struct SpaceAssetData;

// The event hub through which the subsystems tell each other what happened. Each event is a
// subscriber list (subscribe with Add or +=, unsubscribe with Remove or -=, matched by object and
// member function); its raise operation calls every subscriber at once, in subscription order. The
// hub keeps no other state: no queue, no filter, no memory of past raises.
class EventManager : public engine::Singleton<EventManager> {
public:
    engine::Event<> OnUserLoggedIn;
    void OnUserLoggedInInvoke() const { OnUserLoggedIn.Invoke(); }

    engine::Event<> OnUserLoggedOut;
    void OnUserLoggedOutInvoke() const { OnUserLoggedOut.Invoke(); }

    engine::Event<> BeforeProjectLoad;
    void BeforeProjectLoadInvoke() const { BeforeProjectLoad.Invoke(); }

    // Carries the same argument type as OnProjectLoadComplete but has its own subscriber list:
    // subscribing to one does not bring the other.
    engine::Event<const Project&> OnProjectParseComplete;
    void OnProjectParseCompleteInvoke(const Project& project) const {
        OnProjectParseComplete.Invoke(project);
    }

    engine::Event<const Project&> OnProjectLoadComplete;
    void OnProjectLoadCompleteInvoke(const Project& project) const { OnProjectLoadComplete.Invoke(project); }

    engine::Event<> OnProjectUnloaded;
    void OnProjectUnloadedInvoke() const { OnProjectUnloaded.Invoke(); }

    engine::Event<> BeforeLoadSpace;
    void BeforeLoadSpaceInvoke() const { BeforeLoadSpace.Invoke(); }

    // The request comes as a shared pointer, so a subscriber that copies it, for instance to
    // follow the progress, keeps the request object alive after the raiser lets go. The audio
    // manager mutes the scene on this event.
    engine::Event<const SpaceAssetData&, const ArchiveRequestPtr&> OnSpaceDownloadStart;
    void OnSpaceDownloadStartInvoke(const SpaceAssetData& space, const ArchiveRequestPtr& uwr) const {
        OnSpaceDownloadStart.Invoke(space, uwr);
    }

    // Has no argument, so a subscriber that must know which space was meant has to remember it
    // from the start event.
    engine::Event<> OnSpaceDownloadCancel;
    void OnSpaceDownloadCancelInvoke() const { OnSpaceDownloadCancel.Invoke(); }

    // Not raised for a download that fails or is stopped. Whatever a subscriber began at the start
    // event therefore needs another way to end, as AudioManager::Unmute offers.
    engine::Event<const SpaceAssetData&> OnSpaceDownloadComplete;
    void OnSpaceDownloadCompleteInvoke(const SpaceAssetData& space) const {
        OnSpaceDownloadComplete.Invoke(space);
    }

    engine::Event<const SpaceAssetData&> OnSpaceLoadComplete;
    void OnSpaceLoadCompleteInvoke(const SpaceAssetData& spaceAssetData) const {
        OnSpaceLoadComplete.Invoke(spaceAssetData);
    }

    // Separate from OnSpaceLoadComplete although both pass the same argument type, so the compiler
    // will not notice a handler subscribed to the wrong one of the two.
    engine::Event<const SpaceAssetData&> OnSpaceAssetbundleLoadComplete;
    void OnSpaceAssetbundleLoadCompleteInvoke(const SpaceAssetData& spaceAssetData) const {
        OnSpaceAssetbundleLoadComplete.Invoke(spaceAssetData);
    }

    // The counterpart of the space download events for plain web requests: it passes a
    // WebRequestPtr instead of an ArchiveRequestPtr and names no space.
    engine::Event<const WebRequestPtr&> OnDownloadStart;
    void OnDownloadStartInvoke(const WebRequestPtr& uwr) const { OnDownloadStart.Invoke(uwr); }

    engine::Event<> OnDownloadCancel;
    void OnDownloadCancelInvoke() const { OnDownloadCancel.Invoke(); }

    // The flag is passed on unchanged; subscribers to this event have to take a bool even if they
    // ignore it.
    engine::Event<bool> OnDownloadComplete;
    void OnDownloadCompleteInvoke(bool isDefaultSection) const {
        OnDownloadComplete.Invoke(isDefaultSection);
    }

    engine::Event<> OnPlayAnnotationAnimation;
    void OnPlayAnnotationAnimationInvoke() const { OnPlayAnnotationAnimation.Invoke(); }

    engine::Event<bool> OnHideActiveAnnotation;
    void OnHideActiveAnnotationInvoke(bool isAnnotationActive) const {
        OnHideActiveAnnotation.Invoke(isAnnotationActive);
    }

    engine::Event<> OnOrbitMode;
    void OnOrbitModeInvoke() const { OnOrbitMode.Invoke(); }

    engine::Event<> OnFreeLookMode;
    void OnFreeLookModeInvoke() const { OnFreeLookMode.Invoke(); }

    engine::Event<> OnARMode;
    void OnARModeInvoke() const { OnARMode.Invoke(); }

    engine::Event<> OnJoyStickMode;
    // The raising method's name lacks the event's "Mode" ending, as does OnTouchInvoke below, so a
    // search for the full event name plus "Invoke" misses both.
    void OnJoyStickInvoke() const { OnJoyStickMode.Invoke(); }

    engine::Event<> OnTouchMode;
    void OnTouchInvoke() const { OnTouchMode.Invoke(); }

    engine::Event<> OnMeepleDrag;
    void OnMeepleDragInvoke() const { OnMeepleDrag.Invoke(); }

    engine::Event<> OnCameraChanged;
    void OnCameraChangeInvoke() const { OnCameraChanged.Invoke(); }

    engine::Event<> OnGalleryLoadComplete;
    void OnGalleryLoadCompleteInvoke() const { OnGalleryLoadComplete.Invoke(); }

    engine::Event<> OnPanoLoadComplete;
    void OnPanoLoadCompleteInvoke() const { OnPanoLoadComplete.Invoke(); }

    engine::Event<> OnVideoThumbnailsLoadComplete;
    void OnVideoThumbnailsLoadCompleteInvoke() const { OnVideoThumbnailsLoadComplete.Invoke(); }

    engine::Event<const std::string&> OnContentUnavailable;
    void OnContentUnavailableInvoke(const std::string& msg) const { OnContentUnavailable.Invoke(msg); }

    // The message travels with a flag, so handlers need a different signature from those of
    // OnContentUnavailable and cannot serve both events.
    engine::Event<const std::string&, bool> OnInternetUnavailable;
    void OnInternetUnavailableInvoke(const std::string& msg, bool enableCloseButton) const {
        OnInternetUnavailable.Invoke(msg, enableCloseButton);
    }

    engine::Event<> OnConnectedBackToInternet;
    void OnConnectedBackToInternetInvoke() const { OnConnectedBackToInternet.Invoke(); }

    engine::Event<> OnStartAnchorPlacement;
    void OnStartAnchorPlacementInvoke() const { OnStartAnchorPlacement.Invoke(); }

    engine::Event<> OnAnchorPlanesDetected;
    // Raises OnAnchorPlanesDetected; the plural sits on a different word in the two names.
    void OnAnchorsPlaneDetectedInvoke() const { OnAnchorPlanesDetected.Invoke(); }

    engine::Event<> OnSecondAnchorPlacement;
    void OnSecondAnchorPlacementInvoke() const { OnSecondAnchorPlacement.Invoke(); }

    engine::Event<> OnAnchorPlaced;
    void OnAnchorPlacedInvoke() const { OnAnchorPlaced.Invoke(); }

    engine::Event<> BeforeResetAnchor;
    void BeforeResetAnchorInvoke() const { BeforeResetAnchor.Invoke(); }

    engine::Event<> OnStopAnchorPlacement;
    void OnStopAnchorPlacementInvoke() const { OnStopAnchorPlacement.Invoke(); }

    engine::Event<> OnVelmoraHome;
    void OnVelmoraHomeInvoke() const { OnVelmoraHome.Invoke(); }

    engine::Event<> OnJoinSession;
    void OnJoinSessionInvoke() const { OnJoinSession.Invoke(); }

    engine::Event<> OnStartPrivateSession;
    void OnStartPrivateSessionInvoke() const { OnStartPrivateSession.Invoke(); }

    engine::Event<> OnEndPrivateSession;
    void OnEndPrivateSessionInvoke() const { OnEndPrivateSession.Invoke(); }

    // Both arguments are references into the raiser's data, so a subscriber that acts later must
    // store its own string and vector.
    engine::Event<const std::string&, const engine::Vector3&> OnPanoramaTriggerEnter;
    void OnPanoramaTriggerInvoke(const std::string& panoramaName,
                                 const engine::Vector3& panoramaPosition) const {
        OnPanoramaTriggerEnter.Invoke(panoramaName, panoramaPosition);
    }

    engine::Event<engine::DeviceOrientation> OnOrientationChange;
    void OnOrientationChangeInvoke(engine::DeviceOrientation deviceOrientation) const {
        OnOrientationChange.Invoke(deviceOrientation);
    }
};

}  // namespace velmora
