/*
 * Controls how the slide deck is displayed: in the world or on the screen, in edit mode, behind
 * close confirmations, and in the viewing modes. UseSet points the shared panel members at one of
 * two sets of objects, and the other methods act through those members without knowing which set
 * is in use; Start therefore selects the world set first. Events subscribed in OnEnable switch the
 * parent panels or move the deck, and Update watches for a turned device. Methods that must draw
 * again take the step from AgentTrainingUI's CurrentTrainingData, as the deck is not its source.
 */
#include <optional>

#include "collaboration/NetworkDirector.h"
#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/device/Device.h"
#include "engine/input/Cursor.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/StreamVideoPlayer.h"
#include "stage/anchoring/ARAnchorPlacementManager.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/playspace/PlayspaceManager.h"
#include "training/handles/MovePanel.h"
#include "training/handles/PanelPlacement.h"
#include "training/handles/ScalePanel.h"
#include "training/placement/GlobalAnchorManager.h"
#include "training/runner/AgentTrainingUI.h"
#include "training/slides/SlideDeckManager.h"
#include "ui/PlatformUI.h"
#include "ui/UIManager.h"
#include "ui/menus/MenuManager.h"

namespace velmora {
namespace {
using engine::Log;

// Skips an empty reference, so callers can pass optional parts without testing them.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

PlayspaceManager* Playspace() {
    const VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->playspaceManager.Get() : nullptr;
}

FurnitureController* ActiveStation() {
    const PlayspaceManager* playspace = Playspace();
    return playspace ? playspace->ActiveFurnitureObject.Get() : nullptr;
}

PlatformUI* Shell() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->CurrentPlatformUI() : nullptr;
}

// A step the deck shows on its panel: a slide of the deck or of a phone app.
bool IsPanelStep(const TrainingDataContainerClass& step) {
    // Without slide data there is no category to read. The number below is cast unchecked, so an
    // unknown value matches neither kind and the step does not count as a panel step.
    if (!step.slideData)
        return false;
    const auto category =
        static_cast<TrainingDisplayTemplateCategory>(step.slideData->DisplayTemplateCategory);
    return category == TrainingDisplayTemplateCategory::SLIDES ||
           category == TrainingDisplayTemplateCategory::MOBILE_APP;
}

}  // namespace

// ---- Lifecycle ----

void SlideDeckManager::Start() {
    // Taken as the baseline, so that OrientationReshow reacts to the first turn and not to the
    // orientation the deck started in.
    CurrentDeviceOrientation = engine::Device::Orientation();
    UseSet(true);
    vp = gameObject().GetComponent<engine::StreamVideoPlayer>();
    if (moveResizePanel) {
        if (auto* handle = moveResizePanel->GetComponent<MovePanel>())
            handle->SetEnabled(true);
        m_MoveResizeRect = moveResizePanel->GetComponent<engine::RectTransform>();
        m_MoveResizeCollider = moveResizePanel->GetComponent<engine::BoxCollider>();
    }
    SetActive(MaximizeButton, true);
    // Kept for ResetPanel, and therefore read here before the user can resize the deck.
    m_InitialScale = transform().localScale();
}

void SlideDeckManager::OnEnable() {
    Listen(true);
}

void SlideDeckManager::OnDisable() {
    Listen(false);
}

// A member delegate does not keep its object alive: removed in OnDisable before the deck goes.
void SlideDeckManager::Listen(bool on) {
    // One list serves both directions, so a delegate added in OnEnable is also the one removed in
    // OnDisable. A new event belongs in here, not in a separate subscribe call. A missing hub or
    // director is skipped.
    if (EventManager* hub = EventManager::Instance()) {
        hub->OnOrbitMode.Subscribe({this, &SlideDeckManager::OnOrbitMode}, on);
        hub->OnFreeLookMode.Subscribe({this, &SlideDeckManager::OnFreeLookMode}, on);
        hub->OnARMode.Subscribe({this, &SlideDeckManager::OnARMode}, on);
        hub->OnStartAnchorPlacement.Subscribe({this, &SlideDeckManager::OnStartAnchorPlacement}, on);
        hub->OnAnchorPlaced.Subscribe({this, &SlideDeckManager::OnAnchorPlaced}, on);
    }
    if (NetworkDirector* director = NetworkDirector::Instance())
        director->UserTeleportEvent.Subscribe({this, &SlideDeckManager::SetPosition}, on);
}

void SlideDeckManager::Update() {
    OrientationReshow();
}

// All members must change together with worldSpace, or a method would mix parts of both sets.
// Nothing is hidden here: a caller has to hide the old set before the call, while the members
// still point at it.
void SlideDeckManager::UseSet(bool world) {
    m_SlideDeckPanel = world ? m_SlideDeckPanelWorld : m_SlideDeckPanelScreen;
    SlideHolder = world ? SlideHolderWorld : SlideHolderScreen;
    slideRendererReference = world ? SliderRendererWorld : SliderRendererScreen;
    SlideAnnotationHolder = world ? SlideAnnotationHolderWorld : SlideAnnotationHolderScreen;
    VideoHolder = world ? VideoHolderWorld : VideoHolderScreen;
    SlideToolPanel = world ? SlideToolPanelWorld : SlideToolPanelScreen;
    LoadScreen = world ? LoadScreenWorld : LoadScreenScreen;
    PreviousSlideButton = world ? PreviousSlideButtonWorld : PreviousSlideButtonScreen;
    NextSlideButton = world ? NextSlideButtonWorld : NextSlideButtonScreen;
    worldSpace = world;
    // The one annotation display stands over the current set's slide.
    engine::RectTransform* slide = world ? SlideDeckTranform.Get() : SlideDeckTranformScreen.Get();
    // The parent test avoids attaching the panel again when the set has not changed. The layer is
    // taken from the slide along with the parent.
    if (AnnotationDisplayPanel && slide && AnnotationDisplayPanel->parent() != &slide->gameObject()) {
        AnnotationDisplayPanel->SetParent(&slide->gameObject(), false);
        AnnotationDisplayPanel->SetLayer(slide->gameObject().layer());
    }
}

void SlideDeckManager::RestoreSystemCursor() {
    engine::Cursor::SetCursor(nullptr, engine::Vector2(0.0f));
}

// ---- World and screen ----

void SlideDeckManager::SwapSpace() {
    // The old set is hidden first, because after UseSet these members refer to the new one and the
    // old panel would stay visible.
    SetActive(m_SlideDeckPanel, false);
    HideSlideDeck(false);
    // Read before UseSet changes worldSpace. From the world, toScreen is true: the screen set is
    // chosen, mobileSlideDeck appears and the shell's main panel goes. The next call reverses all
    // of it.
    const bool toScreen = worldSpace;
    UseSet(!toScreen);
    SetActive(mobileSlideDeck, toScreen);
    if (PlatformUI* shell = Shell())
        SetActive(shell->mainPanel, !toScreen);
    const AgentTrainingUI* runner = AgentTrainingUI::Instance();
    // Hiding removed the slide, so the current step is drawn again into the new set.
    if (runner && runner->CurrentTrainingData)
        ShowSlideDeckData(*runner->CurrentTrainingData, false);
}

void SlideDeckManager::ScreenSpaceSlideClose() {
    // This toggles by way of SwapSpace, so the direction depends on worldSpace at the time of the
    // call: false leads back to the world.
    Log::Info(std::string("is world space? ->") + (worldSpace ? "True" : "False"));
    SwapSpace();
}

// ---- Edit mode ----

void SlideDeckManager::EditPanel(bool isEdit) {
    // True is the state with the close and edit buttons, in which the move and resize handles are
    // hidden; false shows the handles. The rest of the method tidies up after the handles and runs
    // only for true.
    SetActive(CloseButton, isEdit);
    SetActive(editButton, isEdit);
    SetActive(moveResizePanel, !isEdit);
    SetActive(moveResizeButtonHolder, !isEdit);
    if (!isEdit)
        return;
    if (auto* handle = moveResizePanel ? moveResizePanel->GetComponent<MovePanel>() : nullptr) {
        if (handle->mouseCursor)
            handle->mouseCursor->gameObject().SetActive(false);
        if (handle->mouseCursorMobile)
            handle->mouseCursorMobile->gameObject().SetActive(false);
    }
    RestoreSystemCursor();
    CloseHighlighterObj();
}

void SlideDeckManager::EditButton() {
    // Sends the wanted state to the director instead of calling EditPanel. The value is true while
    // the handles are showing, which is the EditPanel argument that hides them. Without a director
    // nothing is sent.
    if (NetworkDirector* director = NetworkDirector::Instance())
        director->SyncSlideDeck(std::nullopt, moveResizePanel && moveResizePanel->activeSelf());
}

void SlideDeckManager::CloseHighlighterObj() {
    for (const engine::Ref<engine::SceneObject>& highlighter : m_HighlighterObj)
        SetActive(highlighter, false);
    // The focus flags are cleared with the highlighters, so no scale handle stays focused after
    // its highlight is gone.
    for (const engine::Ref<ScalePanel>& handle : m_FocusedObjs) {
        if (handle)
            handle->isFocus = false;
    }
}

// ---- Hiding, resetting, teleports ----

void SlideDeckManager::HideSlideDeck(bool keepSlide) {
    SetActive(VideoHolder, false);
    SetActive(SlideToolPanel, false);
    // Leaves edit mode only when the handles are showing. EditButton toggles, so an unconditional
    // call would turn them on.
    if (moveResizePanel && moveResizePanel->activeSelf())
        EditButton();
    if (vp)
        vp->Stop();
    SecondaryDisplay.reset();
    // Images still on their way belong to what was shown: dropped when they arrive.
    ++annotationShow_;
    // With keepSlide the holder stays visible and slideShow_ is untouched, so a slide image still
    // loading may arrive; only annotation images are dropped. Otherwise an image asked for under
    // number 7 finds number 8 and is discarded.
    if (!keepSlide) {
        ++slideShow_;
        SetActive(SlideHolder, false);
    }
    CloseAnnotationDisplayParts();
    if (!engine::EventSystem::IsHeadMountedDisplayActive())
        RestoreSystemCursor();
}

void SlideDeckManager::ResetPanel() {
    // Without an active station or slide position, the last known m_InititalPos is used.
    if (FurnitureController* station = ActiveStation(); station && station->SlidePosition)
        m_InititalPos = station->SlidePosition->transform().position();
    transform().SetPosition(m_InititalPos);
    transform().SetLocalScale(m_InitialScale);
    // Comes last because it passes on the scale that was just restored.
    panel_placement::Sync(gameObject(), transform().localScale());
}

void SlideDeckManager::SetPosition() {
    FurnitureController* station = ActiveStation();
    if (!station)
        return;
    const GlobalAnchorManager* anchors = GlobalAnchorManager::Instance();
    // Without an anchor manager the position falls back to zero. Both positions are refreshed
    // before the deck is placed.
    position = anchors ? anchors->GetPanelPosition(currentuid) : engine::Vector3(0.0f);
    if (station->SlidePosition)
        m_InititalPos = station->SlidePosition->transform().position();
    PlaceFromPosition();
}

// ---- Orientation ----

// Every orientation change re-shows a slide on the panel once (re-armed afterwards), keeping a
// playing video running.
void SlideDeckManager::OrientationReshow() {
    const engine::DeviceOrientation orientation = engine::Device::Orientation();
    // Runs on every Update, and an unchanged orientation ends it here. The flag is down while a
    // re-show is in progress, which keeps a nested call from starting another.
    if (orientation == CurrentDeviceOrientation || !rotateNextFrame)
        return;
    Log::Info("Entered Upadte 1");
    rotateNextFrame = false;
    // Stored before the re-show, so that one turn leads to one re-show and not to one per frame.
    CurrentDeviceOrientation = orientation;
    isVideoPlaying = false;
    // The player is paused for the re-show and resumed below. ShowSlideDeckData is told through
    // isVideoPlaying that a video was running. For a step that is not on the panel, the video is
    // only paused and resumed.
    if (vp && vp->IsPlaying()) {
        Log::Info("Entered Upadte 2");
        vp->Pause();
        isVideoPlaying = true;
    }
    Log::Info("Entered Upadte 3");
    const AgentTrainingUI* runner = AgentTrainingUI::Instance();
    if (runner && runner->CurrentTrainingData && IsPanelStep(*runner->CurrentTrainingData))
        ShowSlideDeckData(*runner->CurrentTrainingData, isVideoPlaying);
    if (isVideoPlaying && vp)
        vp->Play();
    Log::Info("Entered Upadte 4");
    rotateNextFrame = true;
}

// ---- Close confirmations ----

void SlideDeckManager::CloseClicked() {
    // Hides the parts directly and does not call HideSlideDeck, since the user may still answer
    // no: the load numbers and the video player stay as they are, and NoButtonClick only has to
    // show the parts again.
    SetActive(m_SliderClosePopupPanel, true);
    SetActive(SlideToolPanel, false);
    SetActive(SlideHolder, false);
}

void SlideDeckManager::SliderCloseClicked() {
    CloseClicked();
}

void SlideDeckManager::CloseToTrainingMenu() {
    // The deck is closed even when there is no shell or menu manager; then no menu opens. A
    // missing playspace gives -1 as the product id.
    HideSlideDeck(false);
    SetActive(m_SliderClosePopupPanel, false);
    PlatformUI* shell = Shell();
    const PlayspaceManager* playspace = Playspace();
    if (shell && shell->menuManager)
        shell->menuManager->OpenTrainingMenu(currentfurnitureId, currentTrainingGuid,
                                             playspace ? playspace->CurrentTrainingProductId : -1);
}

void SlideDeckManager::YesButtonClick() {
    Log::Info("YesButtonClick");
    CloseToTrainingMenu();
}

void SlideDeckManager::SliderYesButtonClick() {
    Log::Info("SliderYesButtonClick");
    CloseToTrainingMenu();
}

void SlideDeckManager::NoButtonClick() {
    SetActive(m_SliderClosePopupPanel, false);
    SetActive(SlideToolPanel, true);
    SetActive(SlideHolder, true);
}

void SlideDeckManager::SliderNoButtonClick() {
    NoButtonClick();
}

void SlideDeckManager::TabCloseClicked() {
    // Unlike CloseClicked, this leaves the tool panel alone, so TabNoButtonClick has only the
    // slide holder to bring back.
    SetActive(m_TabClosePopupPanel, true);
    SetActive(SlideHolder, false);
}

void SlideDeckManager::TabYesButtonClick() {
    // Closes the deck without opening the training menu, which is the difference from the slider's
    // yes button.
    HideSlideDeck(false);
    SetActive(m_TabClosePopupPanel, false);
}

void SlideDeckManager::TabNoButtonClick() {
    SetActive(m_TabClosePopupPanel, false);
    SetActive(SlideHolder, true);
}

// ---- Viewing modes ----

void SlideDeckManager::SetViewingModePanels(bool active) {
    // Only these two parents are switched. The current set and the step are untouched, so nothing
    // has to be loaded again on return.
    SetActive(slideDeckParentPanel, active);
    SetActive(loadingScreenPanel, active);
}

void SlideDeckManager::OnOrbitMode() {
    SetViewingModePanels(false);
}

void SlideDeckManager::OnFreeLookMode() {
    SetViewingModePanels(true);
}

void SlideDeckManager::OnARMode() {
    const ARAnchorPlacementManager* ar = ARAnchorPlacementManager::Instance();
    // When AR is supported and anchoring is not done, the panels are left as they are, and
    // OnAnchorPlaced shows them later. In all other cases, a missing placement manager included,
    // they appear at once.
    if (!ar || ar->IsAnchoringDone() || !ar->IsARSupported())
        SetViewingModePanels(true);
}

void SlideDeckManager::OnStartAnchorPlacement() {
    SetViewingModePanels(false);
}

void SlideDeckManager::OnAnchorPlaced() {
    SetViewingModePanels(true);
}

}  // namespace velmora
