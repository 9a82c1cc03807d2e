// The slide deck's 3D-model and phone-app slides: a model from a content archive at the station's
// model anchor with its model annotations, or a device model in the station's hand-held anchor
// whose screen mirrors the slide image. See SlideDeckManager.h.
//
// At most one model is loaded; LastLoadedUrl names it from the moment its load starts. Every
// CleanLoadedModel (the routines' own included) starts a new load generation: a load of an older
// generation that ends later is dropped, so a newer model step always wins. A load that fails
// (download, archive that does not open, archive without a model) forgets LastLoadedUrl, so
// showing the slide again tries again; a stored archive that does not open is deleted for the same
// reason.
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "core/extensions/CustomExtensions.h"
#include "core/state/VelmoraManager.h"
#include "engine/archive/ArchiveAssetLoad.h"
#include "engine/archive/ArchiveLoad.h"
#include "engine/archive/ArchiveTemplate.h"
#include "engine/archive/ContentArchive.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/web/WebRequest.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/playspace/PlayspaceManager.h"
#include "training/records/TrainingDataContainerClass.h"
#include "training/slides/ModelAnnotation.h"
#include "training/slides/SlideDeckManager.h"
#include "training/slides/SlideMediaFile.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using engine::Log;
using Category = TrainingDisplayTemplateCategory;

// Loads one model at a time for the two model kinds of slide and puts it in the scene. A Show
// method resolves the station, places the deck and starts a routine, which cleans the old model,
// notes the new modelLoadCount_ and hands that number to a loader. The loaders suspend while
// fetching and opening, so they test the number and the station again before they instantiate
// anything. Success shows only in m_LoadedModel, as the loaders return no result. The 3D-model
// path hides the slide panel, keeps its archive on disk and then adds annotations; the device path
// keeps the panel and ends by passing the step to ShowSlideDeckData.
constexpr const char* kModelFilePrefix = "3dmodel";
constexpr const char* kButtonPanelPoint = "ButtonPanelPoint";
constexpr const char* kButtonPanel = "ButtonPanel";
constexpr const char* kScreenPart = "screen";
// The canvas template's first child holds these buttons, in this order.
constexpr std::size_t kPreviousButton = 0;
constexpr std::size_t kNextButton = 1;
constexpr std::size_t kCloseButton = 2;

PlayspaceManager* Playspace() {
    const VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->playspaceManager.Get() : nullptr;
}

// Null when the state holder, the playspace or the active furniture is missing. Call it again
// after a co_await instead of keeping the pointer, since another station can become active while a
// routine is suspended.
FurnitureController* ActiveStation() {
    PlayspaceManager* playspace = Playspace();
    return playspace ? playspace->ActiveFurnitureObject.Get() : nullptr;
}

std::string Describe(const engine::Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// The bounds test lets a canvas template with fewer children than expected lose single buttons
// instead of reading past the end.
engine::SceneObject* ChildAt(const engine::SceneObject& parent, std::size_t index) {
    return index < parent.childCount() ? parent.GetChild(index) : nullptr;
}

// The device's screen: the first node, the model itself and inactive nodes included, whose name
// contains "screen".
engine::SceneObject* ScreenNode(engine::SceneObject& model) {
    // The match is case-sensitive and takes any position in the name: "phone_screen_01" is found,
    // "Screen" is not.
    const std::vector<engine::SceneObject*> found = CustomExtensions::FindChildren(
        model,
        [](const engine::SceneObject& node) { return node.name().find(kScreenPart) != std::string::npos; });
    return found.empty() ? nullptr : found.front();
}

// The screen's material as its own copy, so the slide image never reaches other users of the
// archive's material.
engine::MaterialPtr OwnScreenMaterial(engine::SceneObject& screen) {
    // Only the found node's own renderer counts. A screen node without a renderer or material
    // gives null, and SecondaryDisplay is then empty.
    auto* renderer = screen.GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->material())
        return nullptr;
    auto own = std::make_shared<engine::Material>(*renderer->material());
    // The renderer and the returned pointer share this one copy, so a later change through
    // SecondaryDisplay appears on the device. Only the first material slot is replaced; further
    // slots keep the archive's materials.
    renderer->materials.front() = own;
    return own;
}

}  // namespace

// ---- Cleaning ----

void SlideDeckManager::CleanLoadedModel() {
    // Counted up even when m_LoadedModel is empty: a load still under way has no object to
    // destroy, and the changed number is what tells it to stop.
    ++modelLoadCount_;
    if (m_LoadedModel)
        gameObject().scene().Destroy(m_LoadedModel.Get());
    m_LoadedModel = nullptr;
    // Both buttons sit on a canvas below the model and go with it, so the references are dropped
    // together.
    ModelAnnotationPreviousButton = nullptr;
    ModelAnnotationNextButton = nullptr;
    LastLoadedUrl.clear();
}

// The test keeps an old failure from erasing a newer load's address. If load 4 fails after a clean
// has raised the count to 5, LastLoadedUrl already belongs to load 5 and stays.
void SlideDeckManager::ForgetFailedLoad(std::uint64_t load) {
    if (IsCurrentLoad(load))
        LastLoadedUrl.clear();
}

// ---- 3D-model slide ----

void SlideDeckManager::ShowModelData(const TrainingDataContainerClass& trainingData) {
    if (!ResolveStation(trainingData.furnitureId) || !trainingData.slideData)
        return;
    PlaceFromPosition();
    if (m_SlideDeckPanel)
        m_SlideDeckPanel->SetActive(false);
    // The slide is handed over by value and lives in the routine's frame. A reference to
    // trainingData could dangle once the routine suspends and this method has returned.
    StartTask(ModelRoutine(*trainingData.slideData));
}

engine::Task SlideDeckManager::ModelRoutine(SlidesResponseClass::Data slide) {
    Log::Info("GetInstallModelDetails --> " + engine::json::ToString(slide));
    if (LastLoadedUrl == slide.MFAssetBundle)
        co_return;  // that model is shown, or on its way
    // The order matters: the clean raises the count and clears LastLoadedUrl. Reading the number
    // earlier would make this load outdated from the start, and setting the address earlier would
    // have it wiped.
    CleanLoadedModel();
    const std::uint64_t load = modelLoadCount_;
    LastLoadedUrl = slide.MFAssetBundle;
    const std::string address = slide_media::StorageBase() + slide.MFAssetBundle;
    Log::Info("MODEL PATH ---> " + address);
    // The local name is settled before any request, so a medium that cannot be stored costs no
    // download.
    const std::optional<fs::path> file =
        slide_media::LocalFile(kModelFilePrefix, slide.MFAssetBundle, slide.MediaFileID, slide.UpdatedOn);
    if (!file) {
        ForgetFailedLoad(load);
        co_return;
    }
    // The error_code overloads keep file system failures from throwing out of the routine. A path
    // that cannot be queried counts as absent and is fetched.
    std::error_code error;
    fs::create_directories(file->parent_path(), error);
    if (fs::is_regular_file(*file, error)) {
        Log::Info("Model already exists: " + address);
    } else {
        Log::Info("GetInstallModel : " + address);
        // Named, not a temporary: GCC 12 mishandles temporaries in co_await operands.
        std::shared_ptr<engine::WebRequest> request = engine::WebRequest::GetFile(address, *file);
        request->Send();
        if (LoadScreen)
            LoadScreen->Show(request, kDownloadingText, 1, 1, 0.0f);
        co_await *request;
        if (request->Result() != engine::WebRequestResult::Success) {
            // A partly written file would pass the is_regular_file test on the next show and be
            // taken for a finished download, so it is removed whether or not this load is still
            // current.
            slide_media::Discard(*file);
            Log::Error("GetInstallModel ERROR : " + request->Error());
            ForgetFailedLoad(load);
            co_return;
        }
    }
    if (!IsCurrentLoad(load))
        co_return;  // a newer model step took over; the file stays for next time
    // The slide can be moved because nothing after this reads it. Waiting here keeps the loader's
    // task alive in this frame until it ends.
    engine::Task loading = LoadModelFromFile(*file, std::move(slide), load);
    co_await loading;
}

engine::Task SlideDeckManager::LoadModelFromFile(fs::path file, SlidesResponseClass::Data slide,
                                                 std::uint64_t load) {
    // Tested before the archive is opened, so that no work is done without an anchor to put the
    // model at. The result does not hold across the waits below, which is why the station is
    // fetched a second time.
    FurnitureController* station = ActiveStation();
    if (!station || !station->Modeldemoposition) {
        ForgetFailedLoad(load);
        co_return;
    }
    const std::shared_ptr<engine::ArchiveLoad> opening = engine::ContentArchive::LoadFromFileAsync(file);
    co_await engine::WaitUntilDone(*opening);
    const std::shared_ptr<engine::ContentArchive> archive = opening->Archive();
    if (!archive) {
        // Deleted, so that the next show fetches it again rather than failing on it for ever.
        slide_media::Discard(file);
        Log::Error("LoadModel : " + file.string() + " does not open (" + opening->Error() + "); deleted");
        ForgetFailedLoad(load);
        co_return;
    }
    const std::shared_ptr<engine::ArchiveAssetLoad> templates = archive->LoadAllAssetsAsync();
    co_await engine::WaitUntilDone(*templates);
    const std::shared_ptr<engine::ArchiveTemplate> first = templates->Asset();
    station = ActiveStation();
    // One way out for a missing template, an overtaken load and a lost station or anchor, because
    // all of them must unload the archive. ForgetFailedLoad does nothing for an overtaken load, so
    // calling it for every case is fine.
    if (!first || !IsCurrentLoad(load) || !station || !station->Modeldemoposition) {
        if (!first)
            Log::Error("LoadModel : " + file.string() + " holds no model");
        archive->Unload(false);
        ForgetFailedLoad(load);
        co_return;
    }
    Log::Info("LoadModel : " + file.string() + " ------------- " + first->name());
    engine::Scene& scene = gameObject().scene();
    engine::SceneObject& model = first->Instantiate(scene);
    const engine::Transform& anchor = station->Modeldemoposition->transform();
    // The anchor's pose is copied once and the anchor does not become the parent; the parent is
    // CurrentRealSizeModel when the playspace has one. The device model differs here, as it is
    // made a child of its anchor.
    model.transform().SetPositionAndRotation(anchor.position(), anchor.rotation());
    if (PlayspaceManager* playspace = Playspace(); playspace && playspace->CurrentRealSizeModel())
        model.SetParent(playspace->CurrentRealSizeModel(), true);
    // No wait lies between the IsCurrentLoad test and this assignment, so a newer load cannot slip
    // in and have its model overwritten. From here on CleanLoadedModel can find and destroy the
    // model.
    m_LoadedModel = model;
    archive->Unload(false);
    for (const SlidesResponseClass::Annotation& annotation : slide.Annotations)
        InstantiateModelAnnotation(model, annotation);
}

// ---- Model annotations ----

void SlideDeckManager::InstantiateModelAnnotation(engine::SceneObject& model,
                                                  const SlidesResponseClass::Annotation& annotation) {
    engine::Scene& scene = gameObject().scene();
    engine::SceneObject* canvas = nullptr;
    // Runs once per annotation. When the template carries a Canvas, the one made for the first
    // annotation is found again by the later ones, so three annotations share one canvas and one
    // close listener. A model that brings its own Canvas skips the template, and the two
    // page-button fields stay null as the clean left them.
    if (auto* own = model.GetComponentInChildren<engine::Canvas>(true)) {
        canvas = &own->gameObject();
    } else {
        canvas = &scene.Instantiate(m_CanvasTemplate, &model);
        canvas->transform().SetLocalPosition(engine::Vector3(0.0f));
        canvas->transform().SetLocalRotation(engine::IdentityRotation());
        if (engine::SceneObject* buttons = ChildAt(*canvas, 0)) {
            if (engine::SceneObject* close = ChildAt(*buttons, kCloseButton))
                if (auto* button = close->GetComponent<engine::Button>())
                    button->onClick.AddListener([this] { NetworkTrainingClose(); });
            ModelAnnotationPreviousButton = ChildAt(*buttons, kPreviousButton);
            ModelAnnotationNextButton = ChildAt(*buttons, kNextButton);
        }
    }
    CheckForPageButtons();
    // The button panel moves to the point the model provides. If either node is missing, the panel
    // stays where the canvas has it.
    if (engine::SceneObject* point = CustomExtensions::FindDeepChild(model, kButtonPanelPoint))
        if (engine::SceneObject* panel = CustomExtensions::FindDeepChild(*canvas, kButtonPanel))
            panel->transform().SetPosition(point->transform().position());

    // An annotation whose node is not in the model gets no marker. This comes after the canvas
    // work, so the canvas and its buttons exist even then.
    engine::SceneObject* node = CustomExtensions::FindDeepChild(model, annotation.AnnotationName);
    if (!node)
        return;
    engine::SceneObject& marker = scene.Instantiate(m_AnnotationButtonTemplate, canvas);
    marker.SetName(annotation.AnnotationName + "AnnotationButton");
    marker.transform().SetPosition(node->transform().position());
    // The node only supplies the place. It is hidden once the marker has taken over its position.
    node->SetActive(false);

    const auto category = static_cast<Category>(annotation.DisplayTemplateCategory);
    // A model annotation is sorted by DisplayTemplateCategory, not by DisplayTemplateID as on the
    // slide panel. A value of 3 picks the video template, while a value outside the three kinds
    // leaves the pointer null and the marker stands without a popup.
    const engine::Prefab* popupTemplate = category == Category::IMAGE   ? &m_ImageAnnotationTemplate
                                          : category == Category::VIDEO ? &m_VideoAnnotationTemplate
                                          : category == Category::TEXT  ? &m_TextAnnotationTemplate
                                                                        : nullptr;
    if (!popupTemplate)
        return;  // a marker without behaviour
    engine::SceneObject& popup = scene.Instantiate(*popupTemplate, canvas);
    popup.SetName(annotation.AnnotationName + "_annotation");
    auto& behaviour = marker.AddComponent<ModelAnnotation>();
    behaviour.SetAnnotation(popup, annotation);
    // Text markers leave here, so isClickable keeps the component's default and no close listener
    // is added to the popup.
    if (category == Category::TEXT)
        return;
    behaviour.isClickable = true;
    // The listener holds a Ref and tests it before use, because the marker's component is
    // destroyed with the model and a plain reference would then dangle.
    if (auto* close = popup.GetComponentInChildren<engine::Button>(true))
        close->onClick.AddListener([annotationButton = engine::Ref<ModelAnnotation>(behaviour)] {
            if (annotationButton)
                annotationButton->CloseAnnotation();
        });
}

// ---- Phone-app slide ----

void SlideDeckManager::ShowAppSlideDeckData(const TrainingDataContainerClass& trainingData) {
    FurnitureController* station = ResolveStation(trainingData.furnitureId);
    if (!station || !trainingData.slideData)
        return;
    const engine::Vector3 storedScale = LookUpPlacement(*station);
    Log::Info("ShowAppSlideDeckData : " + Describe(position) + " " + currentuid + " " +
              Describe(storedScale));
    PlaceFromPosition();
    ApplyScale(storedScale);
    // A 3D-model slide may have hidden the panel, and the phone-app slide is shown on it as well
    // as on the device.
    if (m_SlideDeckPanel && !m_SlideDeckPanel->activeSelf())
        m_SlideDeckPanel->SetActive(true);
    StartTask(DeviceModelRoutine(trainingData));
}

// The step is a copy because it is needed again after the download. It must have slideData, which
// is dereferenced at once; ShowAppSlideDeckData checks that before starting the routine.
engine::Task SlideDeckManager::DeviceModelRoutine(TrainingDataContainerClass step) {
    const std::string archivePath = step.slideData->DTAssetBundle;
    // Steps that share a device archive skip the load: going from one app page to the next with
    // the same DTAssetBundle only changes the image on the screen.
    if (LastLoadedUrl != archivePath) {
        CleanLoadedModel();
        const std::uint64_t load = modelLoadCount_;
        LastLoadedUrl = archivePath;
        engine::Task loading = LoadDeviceModel(slide_media::StorageBase() + archivePath, load);
        co_await loading;
        // Both tests are needed. After a failure m_LoadedModel is still null from the clean, but
        // after a newer load it may hold that load's device, which must not receive this step's
        // slide.
        if (!IsCurrentLoad(load) || !m_LoadedModel)
            co_return;
    }
    ShowOnDeviceScreen(step);
}

// The device archive is kept in memory only, as it is small and shown with its slide: it is
// fetched again on the next show after a clean.
engine::Task SlideDeckManager::LoadDeviceModel(std::string address, std::uint64_t load) {
    Log::Info("GetPhoneUsageModel : " + address);
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(address);
    request->Send();
    if (LoadScreen)
        LoadScreen->Show(request, kDownloadingText, 1, 1, 0.0f);
    co_await *request;
    if (request->Result() != engine::WebRequestResult::Success) {
        Log::Error("GetPhoneUsageModel Error -> " + request->Error());
        ForgetFailedLoad(load);
        co_return;
    }
    const std::shared_ptr<engine::ArchiveLoad> opening =
        engine::ContentArchive::LoadFromWebRequestAsync(request);
    co_await engine::WaitUntilDone(*opening);
    const std::shared_ptr<engine::ContentArchive> archive = opening->Archive();
    // A missing archive becomes an empty list, so "did not open" and "holds nothing" share one
    // branch, and names.front() below has an element to return.
    const std::vector<std::string> names = archive ? archive->GetAllAssetNames() : std::vector<std::string>{};
    if (names.empty()) {
        Log::Error("GetPhoneUsageModel Error -> " + address + " holds no device model " + opening->Error());
        if (archive)
            archive->Unload(false);
        ForgetFailedLoad(load);
        co_return;
    }
    // Only the first listed asset is used. With the names "a" and "b" the device is "a", so an
    // archive's order decides which object appears.
    const std::shared_ptr<engine::ArchiveAssetLoad> asset = archive->LoadAssetAsync(names.front());
    co_await engine::WaitUntilDone(*asset);
    FurnitureController* station = ActiveStation();
    // Tested again because the download, the opening and the asset load all suspended this
    // routine, and the step or the station may have changed meanwhile.
    if (!asset->Asset() || !IsCurrentLoad(load) || !station || !station->Handheldemoposition) {
        archive->Unload(false);
        ForgetFailedLoad(load);
        co_return;
    }
    engine::SceneObject& device =
        asset->Asset()->Instantiate(gameObject().scene(), station->Handheldemoposition.Get());
    // With the hand-held anchor as parent, a zero local offset and no local rotation put the
    // device exactly on the anchor, and it follows when the anchor moves.
    device.transform().SetLocalPosition(engine::Vector3(0.0f));
    device.transform().SetLocalRotation(engine::IdentityRotation());
    m_LoadedModel = device;
    archive->Unload(false);
}

void SlideDeckManager::ShowOnDeviceScreen(const TrainingDataContainerClass& step) {
    engine::SceneObject* screen = m_LoadedModel ? ScreenNode(*m_LoadedModel) : nullptr;
    if (!screen) {
        Log::Warning("ShowAppSlideDeckData : the device model has no screen; the slide is not shown");
        return;
    }
    // Set before the slide is shown, so that ShowSlideDeckData has the device's material at hand.
    // HideSlideDeck resets it, so it has to be set again for each show.
    SecondaryDisplay = OwnScreenMaterial(*screen);
    ShowSlideDeckData(step, false);
}

}  // namespace velmora
