#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/extensions/CustomExtensions.h"
#include "core/theme/ThemeLoader.h"
#include "engine/archive/ArchiveTemplate.h"
#include "engine/archive/ContentArchive.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/StreamVideoPlayer.h"
#include "stage/playspace/PlayspaceManager.h"
#include "tests/training/models/ModelSlideScene.h"
#include "training/slides/ModelAnnotation.h"

namespace models_test {
namespace {

using engine::LogType;
using velmora::ModelAnnotation;
using velmora::PageSlideDirection;
using velmora::CustomExtensions::FindDeepChild;

constexpr float kNear = 1e-4f;

class ModelSlideTest : public ModelSlideScene {
protected:
    void SetUp() override {
        ModelSlideScene::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenOffice());
        // The office's second product (a menu of one section) starts that section by itself
        // after the load; the section under test starts after it.
        Seconds(3);
    }
    // Starts the 3D-model page and waits for its model and annotations.
    void ShowExitsModel() {
        StartExits(0);
        ASSERT_TRUE(StepUntilModel(ids::kExitsModelRoot)) << "the 3D model did not load";
    }
    SceneObject& Marker(const char* node) {
        SceneObject* marker = FindDeepChild(*Model(), std::string(node) + "AnnotationButton");
        EXPECT_NE(marker, nullptr) << node;
        return *marker;
    }
    SceneObject& Popup(const char* node) {
        return *FindDeepChild(*Model(), std::string(node) + "_annotation");
    }
    static ModelAnnotation& Behaviour(SceneObject& marker) { return *marker.GetComponent<ModelAnnotation>(); }
    static bool Open(SceneObject& popup) {
        return popup.activeSelf() && popup.transform().localScale().x > 0.99f;
    }
    static engine::Vector3 Scale(SceneObject& object) { return object.transform().localScale(); }
    // Anywhere in the scene, inactive objects included.
    bool AnyObjectNamed(const std::string& name) {
        for (std::size_t i = 0; i < scene().rootCount(); ++i)
            if (!velmora::CustomExtensions::FindChildren(*scene().GetRoot(i), [&](const SceneObject& node) {
                     return node.name() == name;
                 }).empty())
                return true;
        return false;
    }
    static void Close(SceneObject& popup) {
        popup.GetComponentInChildren<engine::Button>(true)->onClick.Invoke();
    }
    engine::PointerEventData pointer_;
};

// A model slide shown twice loads once: one download into its "3dmodel" file (named with the file
// time of the slide's UpdatedOn), one copy at the station's model anchor inside the real-scale
// model, its canvas with the page and close buttons at "ButtonPanelPoint" and a marker per
// annotation in place of its node. After a clean the file is used without a request.
TEST_F(ModelSlideTest, AModelSlideShownTwiceLoadsOnce) {
    ASSERT_NO_FATAL_FAILURE(ShowExitsModel());
    SceneObject* model = Model();
    EXPECT_EQ(Requests(paths::kExitsModelArchive), 1);
    EXPECT_TRUE(fs::is_regular_file(ModelFile())) << ModelFile();
    EXPECT_EQ(deck().LastLoadedUrl, paths::kExitsModelArchive);
    EXPECT_FALSE(deck().m_SlideDeckPanel && deck().m_SlideDeckPanel->activeSelf())
        << "the panel stays hidden";

    const engine::Transform& anchor = Station().Modeldemoposition->transform();
    EXPECT_LT(glm::distance(model->transform().position(), anchor.position()), kNear);
    EXPECT_EQ(model->parent(), playspace().CurrentRealSizeModel());

    SceneObject* canvas = FindDeepChild(*model, "ModelSlideCanvas(Clone)");
    ASSERT_NE(canvas, nullptr);
    SceneObject* panel = FindDeepChild(*canvas, "ButtonPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(canvas->GetChild(0), panel);
    EXPECT_LT(glm::distance(panel->transform().position(),
                            FindDeepChild(*model, ids::kButtonPanelPoint)->transform().position()),
              kNear);
    EXPECT_EQ(deck().ModelAnnotationPreviousButton.Get(), panel->GetChild(0));
    EXPECT_EQ(deck().ModelAnnotationNextButton.Get(), panel->GetChild(1));
    // Page 0 of two: only the next button.
    EXPECT_FALSE(deck().ModelAnnotationPreviousButton->activeSelf());
    EXPECT_TRUE(deck().ModelAnnotationNextButton->activeSelf());

    for (const char* node : {ids::kModelImageNode, ids::kModelTextNode, ids::kModelVideoNode}) {
        SCOPED_TRACE(node);
        SceneObject& marker = Marker(node);
        EXPECT_EQ(marker.parent(), canvas);
        EXPECT_LT(
            glm::distance(marker.transform().position(), FindDeepChild(*model, node)->transform().position()),
            kNear);
        EXPECT_FALSE(FindDeepChild(*model, node)->activeSelf()) << "the marker takes the node's place";
        ASSERT_NE(marker.GetComponent<ModelAnnotation>(), nullptr);
        EXPECT_FALSE(Popup(node).activeSelf());
    }
    EXPECT_TRUE(Behaviour(Marker(ids::kModelImageNode)).isClickable);
    EXPECT_FALSE(Behaviour(Marker(ids::kModelTextNode)).isClickable);

    deck().ShowModelData(PageStep(0));
    Seconds(1);
    EXPECT_EQ(Model(), model) << "shown again: the same copy";
    EXPECT_EQ(Requests(paths::kExitsModelArchive), 1);

    deck().CleanLoadedModel();
    Frame();
    EXPECT_EQ(Model(), nullptr);
    EXPECT_TRUE(deck().LastLoadedUrl.empty());
    deck().ShowModelData(PageStep(0));
    ASSERT_TRUE(StepUntilModel(ids::kExitsModelRoot));
    EXPECT_EQ(Requests(paths::kExitsModelArchive), 1) << "the stored file is used";
    EXPECT_EQ(log_.Count(LogType::Log, std::string("Model already exists: ") + menuService_.StorageUrl() +
                                           paths::kExitsModelArchive),
              1);
}

// The canvas's close button ends the training for every member: the runner closes and the model
// goes.
TEST_F(ModelSlideTest, TheCanvasCloseButtonEndsTheTraining) {
    ASSERT_NO_FATAL_FAILURE(ShowExitsModel());
    SceneObject* close = FindDeepChild(*Model(), "ButtonPanel")->GetChild(2);
    close->GetComponent<engine::Button>()->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return !runner().CurrentTrainingData && !Model(); }));
    EXPECT_TRUE(deck().LastLoadedUrl.empty());
}

// Turning from the 3D-model page to the phone-app page destroys the 3D model before the device
// model loads; the device model sits in the hand-held anchor and its screen material shows the
// slide image, as the panel does.
TEST_F(ModelSlideTest, ThePhoneAppPageShowsTheSlideOnTheDeviceScreen) {
    ASSERT_NO_FATAL_FAILURE(ShowExitsModel());
    const engine::Ref<SceneObject> model = Model();
    deck().MoveSlide(PageSlideDirection::SLIDE_RIGHT);
    ASSERT_TRUE(StepUntil([&] { return deck().LastLoadedUrl == paths::kDeviceArchive; }));
    Frame();
    EXPECT_FALSE(model) << "the 3D model is gone while the device model loads";

    ASSERT_TRUE(StepUntilModel(ids::kDeviceRoot));
    EXPECT_EQ(Model()->parent(), Station().Handheldemoposition.Get());
    EXPECT_LT(glm::length(Model()->transform().localPosition()), kNear);
    ASSERT_TRUE(StepUntil([&] { return deck().myTexture != nullptr; }));
    SceneObject* screen = FindDeepChild(*Model(), ids::kDeviceScreenNode);
    ASSERT_NE(screen, nullptr);
    const engine::MaterialPtr material = screen->GetComponent<engine::MeshRenderer>()->material();
    EXPECT_EQ(material, deck().SecondaryDisplay);
    EXPECT_EQ(material->name, ids::kDeviceScreenMaterial);
    EXPECT_EQ(material->GetTexture("_MainTex"), deck().myTexture);
    EXPECT_EQ(deck().myTexture->width, ids::kExitsAppSlideWidth);
    EXPECT_EQ(deck().myTexture->height, ids::kExitsAppSlideHeight);
    EXPECT_TRUE(deck().m_SlideDeckPanel->activeSelf());
    // The device archive is kept in memory: no file of it.
    for (const auto& entry : fs::directory_iterator(StreamingAssets()))
        EXPECT_EQ(entry.path().filename().string().find("handheld"), std::string::npos) << entry.path();
}

// A device model without a node whose name contains "screen" (here: the 3D model's archive served
// as the device) shows no slide.
TEST_F(ModelSlideTest, ADeviceModelWithoutAScreenShowsNoSlide) {
    SetServedSlideField(1, "DTAssetBundle", paths::kExitsModelArchive);
    StartExits(1);
    ASSERT_TRUE(StepUntilModel(ids::kExitsModelRoot));
    EXPECT_EQ(Model()->parent(), Station().Handheldemoposition.Get());
    Seconds(1);
    EXPECT_EQ(deck().SecondaryDisplay, nullptr);
    EXPECT_EQ(deck().myTexture, nullptr);
    EXPECT_EQ(Requests(paths::kExitsAppImage), 0);
}

// A model that brings its own canvas gets no canvas template, so no page or close buttons are
// wired; its markers go on its own canvas.
TEST_F(ModelSlideTest, AModelWithItsOwnCanvasGetsNoTemplate) {
    std::string error;
    auto archive = engine::ContentArchive::LoadFromFile(ServedStorageFile(paths::kExitsModelArchive), &error);
    ASSERT_NE(archive, nullptr) << error;
    SceneObject& model = archive->LoadAsset(ids::kExitsModelRoot)->Instantiate(scene());
    SceneObject& own = model.CreateChild("OwnCanvas");
    own.AddComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;

    SlidesResponseClass::Annotation text;
    text.AnnotationName = ids::kModelTextNode;
    text.DisplayTemplateCategory = 2;
    text.TextContent = ids::kModelTextAnnotationText;
    deck().InstantiateModelAnnotation(model, text);

    EXPECT_EQ(FindDeepChild(model, "ModelSlideCanvas(Clone)"), nullptr);
    EXPECT_EQ(deck().ModelAnnotationPreviousButton.Get(), nullptr);
    EXPECT_EQ(deck().ModelAnnotationNextButton.Get(), nullptr);
    SceneObject* marker = FindDeepChild(model, std::string(ids::kModelTextNode) + "AnnotationButton");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->parent(), &own);
    archive->Unload(false);
}

// Hovering the text annotation opens it and leaving closes it. A click on the image annotation
// fetches the image (its "modelAnnotation" file), shows it 600 x 300 and keeps it open when the
// pointer leaves, until its close button. The video annotation streams from the storage.
TEST_F(ModelSlideTest, HoverOpensTextAndAClickKeepsImageAndVideoOpenUntilClosed) {
    ASSERT_NO_FATAL_FAILURE(ShowExitsModel());

    SceneObject& textMarker = Marker(ids::kModelTextNode);
    SceneObject& textPopup = Popup(ids::kModelTextNode);
    // The markers stand in the real-scale model, which the orbit view hides: they must work
    // without ever having been shown.
    const engine::Image& face = *textMarker.GetComponent<engine::Image>();
    const velmora::ThemeConfig& theme = velmora::ThemeLoader::Theme();
    EXPECT_EQ(face.color, theme.m_LoadingColor);
    Behaviour(textMarker).OnPointerEnter(pointer_);
    EXPECT_EQ(face.color, theme.m_OutlineColor);
    Seconds(0.5f);
    EXPECT_TRUE(Open(textPopup));
    EXPECT_NEAR(Scale(textMarker).x, ModelAnnotation::ANNOTATION_SCALE, kNear);
    EXPECT_EQ(textPopup.GetComponentInChildren<engine::Text>(true)->text, ids::kModelTextAnnotationText);
    Behaviour(textMarker).OnPointerExit(pointer_);
    EXPECT_EQ(face.color, theme.m_LoadingColor);
    Seconds(0.5f);
    EXPECT_FALSE(textPopup.activeSelf());
    EXPECT_NEAR(Scale(textMarker).x, 1.0f, kNear);

    SceneObject& imageMarker = Marker(ids::kModelImageNode);
    SceneObject& imagePopup = Popup(ids::kModelImageNode);
    // Where the pop-up opens, before the arrived image raises it above its marker.
    const engine::Vector3 opensAt = imagePopup.transform().position();
    Behaviour(imageMarker).OnPointerClick(pointer_);
    Frame();
    // The deck's loading indicator stands where the pop-up opens.
    EXPECT_LT(glm::distance(deck().transform().position(), opensAt), kNear);
    ASSERT_TRUE(StepUntil([&] { return Open(imagePopup); }));
    EXPECT_TRUE(fs::is_regular_file(AnnotationImageFile())) << AnnotationImageFile();
    // The fixture logs a request once it has answered it.
    EXPECT_TRUE(
        StepUntil([&] { return Requests(std::string(paths::kModelAnnotationImage) + "?w=600") == 1; }));
    const auto& raw = *imagePopup.GetComponent<engine::RawImage>();
    EXPECT_EQ(raw.texture->width, ids::kAnnotationImageWidth);
    EXPECT_EQ(engine::RectTransform::Of(imagePopup).sizeDelta(), engine::Vector2(600, 300));
    Behaviour(imageMarker).OnPointerExit(pointer_);
    Seconds(0.5f);
    EXPECT_TRUE(Open(imagePopup)) << "clicked: stays open";
    Close(imagePopup);
    Seconds(0.5f);
    EXPECT_FALSE(imagePopup.activeSelf());
    Behaviour(imageMarker).OnPointerClick(pointer_);
    Seconds(0.5f);
    EXPECT_TRUE(Open(imagePopup)) << "opened again from the image it holds";
    EXPECT_EQ(Requests(paths::kModelAnnotationImage), 1);

    SceneObject& videoPopup = Popup(ids::kModelVideoNode);
    auto& video = *videoPopup.GetComponentInChildren<engine::StreamVideoPlayer>(true);
    EXPECT_EQ(video.url(), menuService_.StorageUrl() + paths::kModelAnnotationVideo);
    Behaviour(Marker(ids::kModelVideoNode)).OnPointerClick(pointer_);
    Seconds(0.5f);
    EXPECT_TRUE(Open(videoPopup));
    EXPECT_TRUE(video.IsPlaying());
    Behaviour(Marker(ids::kModelVideoNode)).OnPointerExit(pointer_);
    Seconds(0.5f);
    EXPECT_TRUE(video.IsPlaying());
    Close(videoPopup);
    Seconds(0.5f);
    EXPECT_FALSE(videoPopup.activeSelf());
    EXPECT_FALSE(video.IsPlaying());
}

// A stored annotation image that does not decode is deleted and logged, and the pop-up stays
// closed; the next click fetches it again and opens it.
TEST_F(ModelSlideTest, AnAnnotationImageThatDoesNotDecodeIsDeletedAndFetchedAgain) {
    ASSERT_NO_FATAL_FAILURE(ShowExitsModel());
    std::ofstream(AnnotationImageFile(), std::ios::binary) << "not an image";
    SceneObject& marker = Marker(ids::kModelImageNode);
    SceneObject& popup = Popup(ids::kModelImageNode);
    Behaviour(marker).OnPointerClick(pointer_);
    Seconds(0.5f);
    EXPECT_FALSE(popup.activeSelf());
    EXPECT_FALSE(fs::exists(AnnotationImageFile()));
    EXPECT_EQ(Requests(paths::kModelAnnotationImage), 0);
    EXPECT_EQ(
        ErrorsStartingWith("ShowImageAnnotation: " + AnnotationImageFile().string() + " does not decode"), 1);

    Behaviour(marker).OnPointerClick(pointer_);
    ASSERT_TRUE(StepUntil([&] { return Open(popup); }));
    EXPECT_TRUE(fs::is_regular_file(AnnotationImageFile()));
}

// Loads that fail forget the model, so showing the slide again tries again: a 3D-model or device
// download the service refuses (nothing is left on the device), and a stored 3D-model archive that
// does not open (deleted and logged).
TEST_F(ModelSlideTest, AFailedLoadForgetsTheModelAndTheNextShowTriesAgain) {
    const auto setAside = [this](const char* path) {
        return [file = ServedStorageFile(path)] { fs::rename(file, file.string() + ".aside"); };
    };
    const auto putBack = [this](const char* path) {
        return [file = ServedStorageFile(path)] { fs::rename(file.string() + ".aside", file); };
    };
    const auto storeBroken = [] {
        fs::create_directories(StreamingAssets());
        std::ofstream(ModelFile(), std::ios::binary) << "not an archive";
    };
    struct Case {
        const char* name;
        int page;  // 0: the 3D model, 1: the device model
        std::function<void()> breakIt;
        std::function<void()> mendIt;
        std::string logged;  // the start of the error line
        const char* root;    // of the model that loads once mended
    } cases[] = {
        {"3D model refused", 0, setAside(paths::kExitsModelArchive), putBack(paths::kExitsModelArchive),
         "GetInstallModel ERROR : ", ids::kExitsModelRoot},
        {"stored 3D model does not open", 0, storeBroken, [] {},
         "LoadModel : " + ModelFile().string() + " does not open", ids::kExitsModelRoot},
        {"device model refused", 1, setAside(paths::kDeviceArchive), putBack(paths::kDeviceArchive),
         "GetPhoneUsageModel Error -> ", ids::kDeviceRoot},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        deck().CleanLoadedModel();
        fs::remove(ModelFile());
        row.breakIt();
        const int before = ErrorsStartingWith(row.logged);
        StartExits(row.page);
        ASSERT_TRUE(StepUntil([&] { return ErrorsStartingWith(row.logged) == before + 1; }))
            << "no error logged";
        Frame();
        EXPECT_TRUE(deck().LastLoadedUrl.empty());
        EXPECT_EQ(Model(), nullptr);
        EXPECT_FALSE(fs::exists(ModelFile()));

        row.mendIt();
        if (row.page == 0)
            deck().ShowModelData(PageStep(0));
        else
            deck().ShowAppSlideDeckData(PageStep(1));
        EXPECT_TRUE(StepUntilModel(row.root)) << "shown again, the model loads";
        EXPECT_EQ(fs::is_regular_file(ModelFile()), row.page == 0);
    }
}

// A newer model step cancels an older one still loading: only the newer model is made, whichever
// download ends first.
TEST_F(ModelSlideTest, ANewerModelStepCancelsAnOlderOneStillLoading) {
    ASSERT_NO_FATAL_FAILURE(ShowExitsModel());
    deck().CleanLoadedModel();
    fs::remove(ModelFile());
    const TrainingDataContainerClass older = PageStep(0);
    TrainingDataContainerClass newer = older;
    newer.slideData->MFAssetBundle = paths::kDeviceArchive;
    newer.slideData->MediaFileID = ids::kExitsAppMedium;
    newer.slideData->Annotations.clear();
    deck().ShowModelData(older);
    deck().ShowModelData(newer);
    ASSERT_TRUE(StepUntilModel(ids::kDeviceRoot));
    ASSERT_TRUE(StepUntil([&] { return fs::is_regular_file(ModelFile()); })) << "the older download ends";
    Seconds(1);
    EXPECT_EQ(Model()->name(), std::string(ids::kDeviceRoot) + "(Clone)");
    EXPECT_FALSE(AnyObjectNamed(std::string(ids::kExitsModelRoot) + "(Clone)")) << "the older model was made";
    EXPECT_EQ(deck().LastLoadedUrl, paths::kDeviceArchive);
}

}  // namespace
}  // namespace models_test
