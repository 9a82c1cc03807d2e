// The training runner's media operations: the download of a node's media files, the panels that
// show them (big text panel with paging, hint, picture, sound, text panel two) and the operations
// the scene may bind without a caller in normal use. See AgentTrainingUI.h.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "collaboration/NetworkDirector.h"
#include "collaboration/VoiceCommunication.h"
#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavDecoder.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageDecoder.h"
#include "engine/storage/FileTime.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/web/WebRequest.h"
#include "stage/camera/CameraManager.h"
#include "stage/playspace/PlayspaceManager.h"
#include "stage/presentation/Billboard.h"
#include "training/direction/FindPanel.h"
#include "training/records/Dialogue.h"
#include "training/records/NodeTextTwoClass.h"
#include "training/runner/AgentTrainingUI.h"
#include "training/runner/RunnerSupport.h"
#include "training/slides/SlideDeckManager.h"
#include "ui/widgets/LoadingUI.h"
#include "ui/widgets/PanelTransition.h"

namespace velmora {
namespace {

using runner::Playspace;
using runner::SetActive;

namespace fs = std::filesystem;
using engine::Log;

constexpr const char* kMediaFolder = "StreamingAssets";
constexpr const char* kMediaPrefix = "mediafile_";
// Some media carry this word as their path; HasFile treats it like an empty one.
constexpr const char* kNoFile = "undefined";
// Goes on download addresses of images only. In a local name it would end up in the extension:
// a.png?w=400 would give .png?w=400.
constexpr const char* kImageWidthQuery = "?w=400";
// Content types fetched from the image storage.
constexpr std::int32_t kImageContent = 1;
constexpr std::int32_t kImageContentAlt = 7;
// Pictures are shown 1600 units tall, their aspect kept.
constexpr float kPictureHeight = 1600.0f;
// The page buttons' strip along the right edge of the text.
constexpr float kPageStripWidth = 60.0f;
// The check box's tints, 8-bit RGBA.
constexpr engine::Color kUntickedTint{255 / 255.0f, 255 / 255.0f, 255 / 255.0f, 225 / 255.0f};
constexpr engine::Color kTickedTint{109 / 255.0f, 226 / 255.0f, 224 / 255.0f, 225 / 255.0f};

// The gate for the path helpers below: those that read MediaFilePath without a test of their own
// call this first.
bool HasFile(const AgentTrainingUI::MediaFile& medium) {
    return medium.MediaFilePath && !medium.MediaFilePath->empty() && *medium.MediaFilePath != kNoFile;
}

bool IsImage(const AgentTrainingUI::MediaFile& medium) {
    return medium.ContentTypeID == kImageContent || medium.ContentTypeID == kImageContentAlt;
}

std::string StorageAddress(bool image) {
    const APIManager* api = APIManager::Instance();
    // Without the API manager the address is empty. MediaFileLocalPath still works then, since it
    // needs nothing but the extension of the path that follows.
    if (!api)
        return {};
    return image ? api->GetAppConfig().ImageStorageEndpoint() : api->GetAppConfig().StorageEndpoint();
}

// Nothing is returned when the file cannot be opened. An empty file gives an empty list instead,
// and it is left to the decoder to refuse it.
std::optional<std::vector<std::uint8_t>> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// A stored medium that does not decode is removed, so the next visit fetches it again.
void DiscardUndecodable(const fs::path& path, const std::string& what, const std::string& reason) {
    // The error-code form is used so that a failed delete does not throw while a medium is being
    // shown.
    std::error_code ignored;
    fs::remove(path, ignored);
    Log::Warning(what + " does not decode and was deleted: " + path.string() + " (" + reason + ")");
}

// The node's panel location, when its text names one; a text that does not parse names none.
std::optional<MixedJsonResponseClass::NodeWorldLocation> ReadLocation(const AgentTrainingUI::Node& node) {
    MixedJsonResponseClass::NodeWorldLocation location;
    if (!node.NodeWorldLocation || node.NodeWorldLocation->empty())
        return std::nullopt;
    if (!engine::json::Parse(*node.NodeWorldLocation, location)) {
        Log::Warning("NodeWorldLocation does not parse: " + *node.NodeWorldLocation);
        return std::nullopt;
    }
    return location;
}

// Null covers several cases: no playspace, no object named, a name not registered in UiReference,
// or a registered object that no longer exists. Callers then fall back to their default placement.
engine::SceneObject* AnchorOf(const MixedJsonResponseClass::NodeWorldLocation& location) {
    const PlayspaceManager* playspace = Playspace();
    if (!playspace || !location.GameObject)
        return nullptr;
    const auto found = playspace->UiReference.find(*location.GameObject);
    return found == playspace->UiReference.end() ? nullptr : found->second.Get();
}

template <typename Record>
std::optional<Record> ReadPanelText(const AgentTrainingUI::MediaFile& medium) {
    // Shared by the panels whose text is a JSON record. An empty result has already been logged,
    // so callers just return.
    Record record;
    if (medium.TextContent && engine::json::Parse(*medium.TextContent, record))
        return record;
    Log::Warning("The panel text of medium " + std::to_string(medium.MediaFileID) +
                 " does not parse; the medium is skipped");
    return std::nullopt;
}

void Stretch(engine::RectTransform& rect) {
    // Anchors at the parent's opposite corners with zero offsets make the rectangle fill its
    // parent and follow its size.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
}

void DisableLayoutGroup(engine::SceneObject& object) {
    if (auto* group = object.GetComponent<engine::VerticalLayoutGroup>())
        group->SetEnabled(false);
}

// Restores the microphone and the session panels when the wait for a medium sound ends, also when
// the wait is stopped with the runner.
class AfterCustomerSound {
public:
    // Takes the state from before muting, so the caller has to read it before it calls MuteSelf.
    AfterCustomerSound(engine::Ref<VoiceCommunication> voice, bool transmitting)
        : voice_(std::move(voice)), transmitting_(transmitting) {}
    // A copy would restore the panels and the microphone a second time, and possibly too early,
    // when the first of the two is destroyed.
    AfterCustomerSound(const AfterCustomerSound&) = delete;
    AfterCustomerSound& operator=(const AfterCustomerSound&) = delete;
    ~AfterCustomerSound() {
        for (auto& [object, shown] : panels_)
            SetActive(object, shown);
        // A microphone that was transmitting is unmuted, and one that was already muted stays
        // muted: transmitting false gives MuteSelf(true).
        if (voice_)
            voice_->MuteSelf(!transmitting_);
    }
    void HidePanels(const std::vector<engine::Ref<engine::SceneObject>>& panels) {
        for (const auto& object : panels) {
            if (!object)
                continue;
            // The state is noted before hiding, so a panel that was hidden before the sound is not
            // shown after it.
            panels_.emplace_back(object, object->activeSelf());
            object->SetActive(false);
        }
    }

private:
    engine::Ref<VoiceCommunication> voice_;
    bool transmitting_;
    std::vector<std::pair<engine::Ref<engine::SceneObject>, bool>> panels_;
};

}  // namespace

// ---- Local files ----

std::optional<fs::path> AgentTrainingUI::MediaFileLocalPath(const MediaFile& medium) {
    if (!HasFile(medium))
        return std::nullopt;
    // The update time is part of the file name. Without a readable one no name can be formed, and
    // the medium is neither downloaded nor found in storage.
    const std::optional<std::int64_t> fileTime = engine::FileTime::Parse(medium.UpdatedOn.value_or(""));
    if (!fileTime) {
        Log::Warning("Medium " + std::to_string(medium.MediaFileID) +
                     " has no readable UpdatedOn: " + medium.UpdatedOn.value_or(""));
        return std::nullopt;
    }
    // The extension of the storage path, never of the image-storage form with its width query.
    const std::string extension =
        fs::path(StorageAddress(false) + *medium.MediaFilePath).extension().string();
    // Medium 42 with a file time of 1000 and the path a/b.png becomes mediafile_42_1000_.png. When
    // the medium is updated its time changes, and so does its name, so the newer content is
    // fetched instead of the stored file being reused.
    const std::string name =
        kMediaPrefix + std::to_string(medium.MediaFileID) + "_" + std::to_string(*fileTime) + "_" + extension;
    const fs::path folder = engine::Paths::PersistentDataPath() / kMediaFolder;
    // The extension comes from the medium's record, so the joined path is checked and may be
    // refused.
    std::optional<fs::path> path = engine::Paths::SafeJoin(folder, name);
    if (!path)
        Log::Warning("Medium " + std::to_string(medium.MediaFileID) + " names no safe file: " + name);
    return path;
}

std::string AgentTrainingUI::MediaFileAddress(const MediaFile& medium) {
    if (!HasFile(medium))
        return {};
    // Images get the image storage and the width query, other media the plain storage. The local
    // name does not depend on this choice.
    if (IsImage(medium))
        return StorageAddress(true) + *medium.MediaFilePath + kImageWidthQuery;
    return StorageAddress(false) + *medium.MediaFilePath;
}

std::optional<fs::path> AgentTrainingUI::StoredMediaFile(const MediaFile& medium) {
    std::optional<fs::path> path = MediaFileLocalPath(medium);
    std::error_code error;
    // Existence is the whole test for a stored medium; its content is checked when it is decoded.
    // An error from the file system counts as not stored.
    if (path && fs::is_regular_file(*path, error))
        return path;
    return std::nullopt;
}

// ---- Downloading ----

engine::Task AgentTrainingUI::DownloadMediaFiles(TrainingDataContainerClass step) {
    // Read before the loop, which empties the queue; progress needs the original count.
    const int total = static_cast<int>(loadQueue.size());
    Log::Info("loadQueue.Count --> " + std::to_string(total));
    // A node with nothing to download first has the previous dialogs closed. It then passes the
    // empty loop and still shows its media at the end.
    if (total == 0) {
        CloseTrainingDialogs();
        SetActive(m_BackgroundPanel, false);
        SetActive(m_TrainerHint, false);
        co_await engine::NextFrame();
    }
    int done = 0;
    while (!loadQueue.empty()) {
        // The medium is moved out of the queue into the coroutine, so it stays valid across the
        // wait below even if the queue changes in the meantime.
        const MediaFile medium = std::move(loadQueue.front());
        loadQueue.pop_front();
        // Counts media dealt with, not files fetched: those without a file, already stored or
        // failed are included, so the progress still reaches the total.
        ++done;
        if (!HasFile(medium)) {
            ReportMediaProgress(done, total);
            continue;
        }
        const std::string address = MediaFileAddress(medium);
        Log::Info("Downloading Url: " + address);
        const std::optional<fs::path> file = MediaFileLocalPath(medium);
        if (!file) {
            ReportMediaProgress(done, total);
            continue;
        }
        std::error_code error;
        fs::create_directories(file->parent_path(), error);
        Log::Info("checkDir " + file->filename().string());
        // The name contains the update time, so a file found under it belongs to the current state
        // of the medium and needs no request.
        if (fs::is_regular_file(*file, error)) {
            ShowMediaProgress(false);
            ReportMediaProgress(done, total);
            continue;
        }
        ShowMediaProgress(true);
        // The medium in transfer is not counted yet: the third of five shows 2 of 5 while it
        // loads.
        ReportMediaProgress(done - 1, total);
        // Named, not a temporary: GCC 12 mishandles temporaries in co_await operands.
        std::shared_ptr<engine::WebRequest> request = engine::WebRequest::GetFile(address, *file);
        request->Send();
        co_await *request;
        if (request->Result() != engine::WebRequestResult::Success) {
            // Part of the file may have been written. Left in place, it would pass the existence
            // check on the next visit and never be fetched again.
            fs::remove(*file, error);
            Log::Warning("DownloadMediaFiles Error -> " + request->Error());
            // A failure is reported and the loop goes on with the next medium, so one missing file
            // does not keep the node from being shown.
            if (const EventManager* hub = EventManager::Instance())
                hub->OnInternetUnavailableInvoke(kNotConnected, true);
            ReportMediaProgress(done, total);
        }
    }
    co_await engine::NextFrame();
    ReportMediaProgress(total, total);
    ShowMediaProgress(false);
    for (const MediaFile& medium : step.data.mediaFiles) {
        // Display starts once the queue is empty, so each panel can look up its file in local
        // storage. Media not visible to this user are skipped here, after the download stage.
        if (!CheckDataVisbility(medium))
            continue;
        if (medium.DisplayTemplateID ==
                static_cast<std::int32_t>(TrainingDisplayTemplateType::ROLE_PLAY_AUDIO) &&
            (!medium.MediaFilePath || medium.MediaFilePath->empty()))
            continue;
        Log::Info("<b> ---- MediaDisplay ----- </b>");
        // Slide data is reset before each medium, so one does not inherit what was set while
        // showing the one before.
        step.slideData = SlidesResponseClass::Data{};
        ShowSectionObjectDetails(
            &medium, static_cast<TrainingDisplayTemplateCategory>(medium.DisplayTemplateCategory), step);
    }
}

void AgentTrainingUI::ReportMediaProgress(int done, int total) {
    if (m_LoadingScreen)
        m_LoadingScreen->ShowWithoutRequest(static_cast<float>(done), static_cast<float>(total));
}

// The indicator stands only while a transfer runs: it grows into view when one starts and is
// hidden once every medium of the node is on the device.
void AgentTrainingUI::ShowMediaProgress(bool shown) {
    if (!m_LoadingScreen)
        return;
    engine::SceneObject& indicator = m_LoadingScreen->gameObject();
    const VelmoraManager* state = VelmoraManager::Instance();
    PanelTransition* transition = state ? state->panelTransition.Get() : nullptr;
    if (shown) {
        // Several transfers in a row keep the indicator standing; growing it again for each file
        // would make it restart.
        if (indicator.activeSelf())
            return;
        indicator.SetActive(true);
        if (transition)
            transition->ScalePanel(indicator, PanelTransition::kGrowing);
        return;
    }
    // Back to zero scale before hiding, so the next transfer grows it from nothing.
    indicator.transform().SetLocalScale(engine::Vector3(0.0f));
    indicator.SetActive(false);
}

// ---- Showing a medium ----

void AgentTrainingUI::PlaceAsEachFrame() {
    if (!showTraining)
        return;
    // The remembered position is replaced only when the playspace has one under this id; otherwise
    // the previous one stays in use.
    if (const PlayspaceManager* playspace = Playspace()) {
        if (engine::SceneObject* position = playspace->GetPositionByInt(kTrainingPositionId))
            m_PreviousTrainingTransform = position;
    }
    SetTrainingPosition();
}

void AgentTrainingUI::MediaFileDisplay(const MediaFile& medium, const TrainingDataContainerClass& step) {
    // The general placement comes first, because a panel with an anchor of its own then moves the
    // runner away from it.
    PlaceAsEachFrame();
    Log::Info("MediaFileDisplay : " +
              std::string(ToString(static_cast<TrainingDisplayTemplateType>(medium.DisplayTemplateID))));
    switch (static_cast<TrainingDisplayTemplateType>(medium.DisplayTemplateID)) {
        case TrainingDisplayTemplateType::ROLE_PLAY_INTRODUCTION:
        case TrainingDisplayTemplateType::ROLE_PLAY_DIALOG_PANEL:
            CustomerDialoguePanel(medium, step);
            break;
        case TrainingDisplayTemplateType::ROLE_PLAY_CHOICE:
            DecisionDialoguePanel(medium, step);
            break;
        case TrainingDisplayTemplateType::ROLE_PLAY_DISPLAY_IMAGE: {
            const std::optional<fs::path> file = StoredMediaFile(medium);
            // A missing file is passed on as an empty path, which hides the picture of the
            // previous medium. The sound case below simply starts nothing.
            GotCustomerImage(file ? file->string() : std::string());
            break;
        }
        case TrainingDisplayTemplateType::ROLE_PLAY_AUDIO:
            if (const std::optional<fs::path> file = StoredMediaFile(medium))
                StartTask(PlayCustomerAudio(file->string()));
            break;
        case TrainingDisplayTemplateType::ROLE_PLAY_HINT:
            TrainerHintPanel(medium);
            break;
        case TrainingDisplayTemplateType::NODE_TEXT_PANEL02:
            NodeTextPanelTwo(medium, step);
            break;
        case TrainingDisplayTemplateType::NODE_TASK:
            NodeTaskPanel(medium, step);
            break;
        default:
            break;
    }
}

void AgentTrainingUI::CustomerDialoguePanel(const MediaFile& medium, const TrainingDataContainerClass& step) {
    if (billBoard)
        billBoard->SetEnabled(true);
    transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    const std::optional<MixedJsonResponseClass::NodeWorldLocation> location = ReadLocation(step.data);
    engine::SceneObject* anchor = location ? AnchorOf(*location) : nullptr;
    // With an anchor the runner moves there and the location is remembered. Without one it keeps
    // the place MediaFileDisplay gave it, and the location of an earlier node is forgotten.
    if (anchor) {
        ResetMainPanel();
        transform().SetPosition(anchor->transform().position());
        CurrentNwl = location;
    } else {
        CurrentNwl.reset();
    }
    // Parsed after the placement: a text that does not parse leaves the runner moved, but the
    // panel's contents and visibility unchanged.
    const std::optional<Dialogue::Response> panel = ReadPanelText<Dialogue::Response>(medium);
    if (!panel)
        return;
    SetActive(m_BackgroundPanel, true);
    SetActive(m_MainPanel, true);
    if (FindPanel* finder = FindPanel::Instance())
        finder->SetTarget(m_MainPanel ? &m_MainPanel->transform() : nullptr);
    // May start before the text is filled in below, because it counts the pages one frame later.
    StartTask(UpdateScrollUI());
    SetActive(m_Content, true);
    SetActive(m_BtnGridContent, false);
    if (m_Header)
        m_Header->text = panel->HeaderText.value_or("");
    const std::string title = panel->Title.value_or("");
    // An empty title hides its object, so the title of an earlier panel does not remain visible.
    SetActive(m_Title, !title.empty());
    if (m_Title && !title.empty())
        m_Title->text = title;
    if (m_Content)
        m_Content->text = panel->Text_Panel.value_or("");
    if (m_BtnText)
        m_BtnText->text = panel->ButtonText.value_or("");
    if (m_Btn) {
        // The listeners are cleared first. Each dialogue adds the continue action, and without
        // this a second dialogue would run it twice for one click.
        m_Btn->onClick.RemoveAllListeners();
        m_Btn->onClick.AddListener({this, &AgentTrainingUI::OnTrainingContinueClick});
        SetActive(m_Btn, true);
    }
}

engine::Task AgentTrainingUI::UpdateScrollUI() {
    // An active layout group would arrange its children itself and override the anchors set below.
    // ShowPlainChoice enables the groups again.
    if (m_ScrollRect)
        DisableLayoutGroup(m_ScrollRect->gameObject());
    if (m_MainContent) {
        DisableLayoutGroup(m_MainContent->gameObject());
        Stretch(*m_MainContent);
    }
    if (m_UpDownBtnHolder) {
        engine::RectTransform& strip = engine::RectTransform::Of(*m_UpDownBtnHolder);
        // Both anchors lie on the right edge, from bottom to top, and the left offset is minus the
        // strip width. The strip is therefore 60 units wide and as tall as its parent.
        strip.SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
        strip.SetOffsetMin({-kPageStripWidth, 0.0f});
        strip.SetOffsetMax({0.0f, 0.0f});
        m_UpDownBtnHolder->SetActive(true);
    }
    if (m_Content)
        Stretch(engine::RectTransform::Of(m_Content->gameObject()));
    // The text lays itself out into pages in the frame between.
    co_await engine::NextFrame();
    // Checked again because the text object may have been destroyed during the frame that was
    // waited.
    if (!m_Content)
        co_return;
    m_Content->pageToDisplay = 1;
    // The page buttons are of use from the second page on; a text that fits on one page hides
    // them.
    SetActive(m_UpDownBtnHolder, m_Content->pageCount() > 1);
}

void AgentTrainingUI::ResetMainPanel() {
    if (m_BackgroundPanel)
        engine::RectTransform::Of(*m_BackgroundPanel).SetAnchoredPosition({0.0f, 0.0f});
}

// ---- Picture ----

void AgentTrainingUI::GotCustomerImage(const std::string& path) {
    if (!m_CustomerImage)
        return;
    engine::RawImage& image = *m_CustomerImage;
    engine::TexturePtr texture;
    if (!path.empty()) {
        // The earlier picture is let go before the next is decoded. The default picture is shared
        // and stays attached.
        if (image.texture != defaultCustomerImage)
            image.texture.reset();
        Log::Info("GotCustomerImage -> " + path);
        // Stands as the reason when the file cannot be read; a decoder failure replaces it with
        // its own message.
        std::string error = "the file cannot be read";
        if (const auto bytes = ReadBytes(path)) {
            if (std::optional<engine::Texture> decoded = engine::ImageDecoder::Decode(*bytes, &error))
                texture = std::make_shared<engine::Texture>(std::move(*decoded));
        }
        if (!texture)
            DiscardUndecodable(path, "The picture", error);
    }
    // Remembered before the default is put in, because the picture object is shown only for a
    // texture that came from the file.
    const bool fromFile = texture != nullptr;
    if (!fromFile)
        texture = defaultCustomerImage;
    image.texture = texture;
    engine::RectTransform& rect = engine::RectTransform::Of(image.gameObject());
    // Zero sizes are left out, since the height is a divisor below.
    if (texture && texture->width > 0 && texture->height > 0) {
        rect.SetSizeDelta({static_cast<float>(texture->width), static_cast<float>(texture->height)});
        // Scales the native size just set to the fixed height: 800 by 400 becomes 800 / 400 * 1600
        // = 3200 wide and 1600 tall.
        rect.SetSizeDelta({rect.sizeDelta().x / rect.sizeDelta().y * kPictureHeight, kPictureHeight});
    }
    image.gameObject().SetActive(fromFile);
}

// ---- Sound ----

engine::Task AgentTrainingUI::PlayCustomerAudio(std::string path) {
    if (!m_CustomerAudioSource)
        co_return;
    // The old clip is detached first, so a file that fails to decode does not leave the previous
    // sound ready to play.
    m_CustomerAudioSource->clip.reset();
    Log::Info("Audio path " + path);
    std::string error = "the file cannot be read";
    std::optional<engine::WavData> wav;
    if (const auto bytes = ReadBytes(path))
        wav = engine::DecodeWav(*bytes, error);
    if (!wav) {
        Log::Warning("Audio Error : " + error);
        DiscardUndecodable(path, "The sound", error);
        co_return;
    }
    engine::AudioSource& source = *m_CustomerAudioSource;
    source.clip = engine::AudioClip::Create(fs::path(path).filename().string(), wav->channels,
                                            wav->sampleRate, std::move(wav->samples));
    if (source.isPlaying())
        co_return;
    Log::Info("Audio playing .... Customer Response : ");
    source.Play();
    // Started after Play, because the wait ends as soon as the source is found not playing.
    StartTask(WaitAndEnableCustomerButton());
}

// The own microphone is off while a medium sound plays and as it was before once it ends, for every
// role; trainer and trainee also lose the session panels for that time.
engine::Task AgentTrainingUI::WaitAndEnableCustomerButton() {
    const VelmoraManager* state = VelmoraManager::Instance();
    engine::Ref<VoiceCommunication> voice = state ? state->voiceCommunication : nullptr;
    // The microphone state is captured here, before the mute on the next lines; read later, it
    // would be the muted one. The object lives to the end of the coroutine, so its destructor does
    // the restoring.
    AfterCustomerSound restore(voice, voice ? voice->transmitting : true);
    if (voice)
        voice->MuteSelf(true);
    const PlayspaceManager* playspace = Playspace();
    const std::string role = playspace ? playspace->currentRole : std::string();
    // An unknown role, as when there is no playspace, is treated like trainer and trainee and
    // loses the panels too.
    if (role != "host" && role != "observer") {
        Log::Info("Waiting for audio to finish .... " + role);
        restore.HidePanels(m_PrivateSessionUI);
    }
    // The condition holds a pointer to this local reference, which lives in the coroutine as long
    // as the wait does. A source destroyed while playing also ends the wait, so microphone and
    // panels still come back.
    engine::Ref<engine::AudioSource> source = m_CustomerAudioSource;
    const engine::Ref<engine::AudioSource>* playing = &source;
    co_await engine::WaitUntil([playing] { return !*playing || !(*playing)->isPlaying(); });
}

// ---- Hint and text panel two ----

void AgentTrainingUI::TrainerHintPanel(const MediaFile& medium) {
    const std::optional<Dialogue::Response> hint = ReadPanelText<Dialogue::Response>(medium);
    if (!hint)
        return;
    const std::string header = hint->HeaderText.value_or("");
    const std::string text = hint->Text_Panel.value_or("");
    Log::Info("TrainerHintPanel --> " + header + "     " + text);
    // A hint needs both parts. With one of them empty nothing is changed, and a hint already on
    // screen stays.
    if (header.empty() || text.empty())
        return;
    if (m_HintHeaderText)
        m_HintHeaderText->text = header;
    if (m_HintContentText)
        m_HintContentText->text = text;
    SetActive(m_TrainerHint, true);
}

void AgentTrainingUI::NodeTextPanelTwo(const MediaFile& medium, const TrainingDataContainerClass& step) {
    ResetMainPanel();
    UntickTaskCheckbox();
    Log::Info(step.data.NodeWorldLocation.value_or("") + "-----------> NodeTaskPanel");
    SetActive(m_BackgroundPanel, false);
    // The billboard is off because this panel takes a fixed rotation from its anchor or is turned
    // once to the viewer. CustomerDialoguePanel turns it on again.
    if (billBoard)
        billBoard->SetEnabled(false);
    // Placement comes before parsing, so a text that does not parse still leaves the runner at the
    // new node's place.
    PlaceSmallPanel(step.data);
    const std::optional<NodeTextTwoClass> panel = ReadPanelText<NodeTextTwoClass>(medium);
    if (!panel)
        return;
    SetActive(smallUiPanel, true);
    // The title fills the panel and the longer text labels the check box.
    if (smallUiPanelText)
        smallUiPanelText->text = panel->Title.value_or("");
    if (checkboxText)
        checkboxText->text = panel->TextPanel.value_or("");
}

void AgentTrainingUI::PlaceSmallPanel(const Node& node) {
    const std::optional<MixedJsonResponseClass::NodeWorldLocation> location = ReadLocation(node);
    Log::Info("NodeWorldLocation " + node.NodeWorldLocation.value_or(""));
    if (engine::SceneObject* anchor = location ? AnchorOf(*location) : nullptr) {
        // Unlike the dialogue panel, the small panel takes over the anchor's rotation as well as
        // its position.
        transform().SetPositionAndRotation(anchor->transform().position(), anchor->transform().rotation());
        CurrentNwl = location;
        return;
    }
    // No anchor: the panel stands at the training position, turned to the viewer.
    Log::Warning("The small panel of node " + std::to_string(node.SectionObjectID) +
                 " names no anchor of this space; it stands at the training position");
    CurrentNwl.reset();
    if (const PlayspaceManager* playspace = Playspace()) {
        if (engine::SceneObject* position = playspace->GetPositionByInt(kTrainingPositionId))
            m_PreviousTrainingTransform = position;
    }
    SetTrainingPosition();
    const VelmoraManager* state = VelmoraManager::Instance();
    const CameraManager* rig = state ? state->cameraManager.Get() : nullptr;
    if (const engine::Camera* camera = rig ? rig->currentActiveCamera.Get() : nullptr) {
        // Points from the camera to the panel, with the height dropped to keep the panel upright.
        // A camera at (0, 1.6, 0) and a panel at (0, 1.2, 2) give (0, 0, 2).
        engine::Vector3 away = transform().position() - camera->transform().position();
        away.y = 0.0f;
        // Directly above or below the camera nothing is left of the vector and it has no
        // direction, so the rotation stays as it is.
        if (glm::dot(away, away) > 0.0f)
            transform().SetRotation(engine::LookRotation(away));
    }
}

// ---- The small task panel's check box ----

void AgentTrainingUI::UntickTaskCheckbox() {
    if (!checkboxToggle)
        return;
    // Panels are reused between tasks, so this clears the tick the previous task left behind.
    // State and tint are set together, here and in TickTaskCheckbox.
    checkboxToggle->SetIsOn(false);
    if (checkboxToggle->targetGraphic)
        checkboxToggle->targetGraphic->color = kUntickedTint;
}

void AgentTrainingUI::TickTaskCheckbox() {
    if (!checkboxToggle)
        return;
    checkboxToggle->SetIsOn(true);
    if (checkboxToggle->targetGraphic)
        checkboxToggle->targetGraphic->color = kTickedTint;
}

// ---- Operations without a caller in normal use ----

void AgentTrainingUI::CustomerTextDialogWithNextLink(const MediaFile& medium,
                                                     const TrainingDataContainerClass& step) {
    // The first annotation alone decides the link. Its section object is translated to a traverse
    // id and stored in both places before the panel with its continue button appears.
    if (CurrentTrainingData && !medium.Annotations.empty()) {
        const std::int32_t linked =
            GetTraverseIdBySectionObjectId(medium.Annotations.front().SectionObjectLinkID);
        CurrentTrainingData->traverseId = linked;
        NextLinkId = linked;
    }
    CustomerDialoguePanel(medium, step);
}

void AgentTrainingUI::BringUpCoachPanel() {
    SetActive(m_CoachPanel, true);
    if (CoachPanelContent && CoachPanelText)
        CoachPanelContent->text = CoachPanelText->text;
}

void AgentTrainingUI::PlayVideo(const std::string& path) {
    // The path is appended to the storage address, so the video is not looked up among the
    // downloaded media files.
    if (SlideDeckManager* slides = SlideDeckManager::Instance())
        slides->PlayVideo(StorageAddress(false) + path);
}

void AgentTrainingUI::PlayCustomerFootStepAudio() {
    if (m_CustomerFootstepAudioSource)
        m_CustomerFootstepAudioSource->Play();
}

engine::Task AgentTrainingUI::PlayCustomerFootstepAudioAndSetTrainingPosition() {
    // The session is told first, then this device waits for its own footsteps to end before the
    // panel is moved. The sound is not started here; if the source is missing or silent, the
    // position is set without a wait for it.
    if (NetworkDirector* director = NetworkDirector::Instance())
        director->SyncFootstepAudio();
    engine::Ref<engine::AudioSource> source = m_CustomerFootstepAudioSource;
    const engine::Ref<engine::AudioSource>* playing = &source;
    co_await engine::WaitUntil([playing] { return !*playing || !(*playing)->isPlaying(); });
    SetTrainingPosition();
}

}  // namespace velmora
