/*
 * Calls the runner's panel methods directly with media made up in the test and checks what the
 * panel then shows, plays or moves. Local helpers supply the JSON texts and a silent sound, while
 * PanelScene supplies the runner, the playspace and the voice switch. Table rows run one after
 * another in the same scene, so a later row also shows that the state left by an earlier one is
 * replaced. Frames are stepped between a call and its checks where layout, position or a running
 * routine is involved.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "stage/presentation/Billboard.h"
#include "tests/training/panels/PanelScene.h"

namespace panels_test {
namespace {

namespace fs = std::filesystem;
using engine::Vector2;

// The arguments are pasted into the JSON unescaped, so they must already be valid inside a JSON
// string. A bare quote or a real line break would spoil the document; a line break has to come as
// a backslash and an n.
std::string DialogueText(const std::string& header, const std::string& title, const std::string& text) {
    return R"({"HeaderText":")" + header + R"(","Title":")" + title + R"(","Text_Panel":")" + text +
           R"(","ButtonText":"Continue"})";
}

Medium TextMedium(int templateId, std::string textContent) {
    Medium medium = MediumOf(1, templateId);
    medium.TextContent = std::move(textContent);
    return medium;
}

// A mono 16-bit WAV of silence, `seconds` long.
std::string Wav(float seconds) {
    // At this rate 0.3 s makes 2400 frames, which at two bytes each is 4800 bytes of sound data.
    constexpr std::uint32_t rate = 8000;
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::string bytes;
    // Writes the lowest byte first, as WAV requires whatever the machine's own byte order:
    // put(8000, 4) gives 40 1f 00 00 in hex.
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    bytes += "RIFF";
    // The RIFF size leaves out its own eight leading bytes: 36 bytes of remaining header plus the
    // data, so 4836 for 0.3 s in a file of 4844 bytes.
    put(36 + frames * 2, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(rate, 4);
    // Bytes per second, 8000 frames of two bytes; then come the bytes per frame and the bits per
    // sample. The three must agree with the mono 16-bit format above.
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(frames * 2, 4);
    bytes.append(frames * 2, '\0');
    return bytes;
}

class PanelsTest : public PanelScene {
protected:
    // Reads the object's own flag only. A panel under a hidden parent still counts as shown.
    bool Shown(const engine::Ref<engine::SceneObject>& object) const { return object->activeSelf(); }
    template <typename T>
    bool Shown(const engine::Ref<T>& component) const {
        return component->gameObject().activeSelf();
    }
};

// The width follows from the fixed height: 800 by 400 becomes 1600 * 800 / 400 = 3200 wide, and
// 300 by 600 becomes 800 wide. The two failing rows come after the pictures, so they also show
// that the earlier size and texture give way to the default.
TEST_F(PanelsTest, APictureIsShown1600UnitsTallWithItsAspectKept) {
    struct Case {
        const char* name;
        int width;
        int height;  // 0: the file is not a picture; -1: no file at all
        Vector2 size;
        bool shown;
    };
    const Case cases[] = {
        {"landscape", 800, 400, {3200, 1600}, true},
        {"portrait", 300, 600, {800, 1600}, true},
        {"no file: the default, hidden", 0, -1, {1600, 1600}, false},
        {"does not decode: deleted, default, hidden", 0, 0, {1600, 1600}, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        std::string path;
        // A height of -1 leaves the path empty, which is how the runner is told that there is no
        // file.
        if (row.height >= 0) {
            path = (MediaFolder() / (std::string("picture_") + std::to_string(row.width) + ".png")).string();
            if (row.height > 0) {
                engine::Texture picture;
                picture.width = row.width;
                picture.height = row.height;
                picture.pixels.assign(static_cast<std::size_t>(row.width * row.height * 4), 200);
                std::string error;
                // WriteFile creates the folder itself, but this branch does not go through it.
                fs::create_directories(MediaFolder());
                ASSERT_TRUE(engine::WritePng(picture, path, error)) << error;
            } else {
                // The file exists and ends in .png, so only decoding it can reveal that it is no
                // picture.
                WriteFile(path, "not a picture");
            }
        }
        runner().GotCustomerImage(path);
        engine::RawImage& image = *runner().m_CustomerImage;
        EXPECT_EQ(engine::RectTransform::Of(image.gameObject()).sizeDelta(), row.size);
        EXPECT_EQ(image.gameObject().activeSelf(), row.shown);
        if (row.shown) {
            ASSERT_TRUE(image.texture);
            EXPECT_EQ(image.texture->width, row.width);
        } else {
            EXPECT_EQ(image.texture, runner().defaultCustomerImage);
        }
        if (row.height == 0) {
            EXPECT_FALSE(fs::exists(path)) << "fetched again next time";
        }
    }
}

TEST_F(PanelsTest, TheTextPanelShowsPageOneAndThePageButtonsOnlyForSeveralPages) {
    // A first short text gets the panel laid out, so that the number of lines on a page can be
    // read from it instead of being fixed in the test.
    runner().CustomerDialoguePanel(TextMedium(17, DialogueText("Probe", "", "x")), {});
    Frames(2);
    const int linesPerPage = runner().m_Content->layout().linesPerPage;
    // A count of zero would turn the rows below into texts of one line and of none, which say
    // nothing about paging.
    ASSERT_GT(linesPerPage, 1);
    const auto lines = [](int count) {
        std::string text;
        for (int i = 1; i <= count; ++i)
            text += (i > 1 ? "\\n" : "") + std::string("Line ") + std::to_string(i);
        // The separator is a backslash and an n, not a line break, because the text goes through
        // DialogueText; parsing the JSON turns it into the real break.
        return text;
    };
    struct Case {
        const char* name;
        int lines;
        int pages;
    };
    // With 10 lines to a page, for example, 21 lines need a third page for the last one, and 10
    // just fill the first. The single page comes second, so the page buttons have to disappear
    // again.
    for (const Case& row :
         {Case{"three pages", 2 * linesPerPage + 1, 3}, Case{"one page", linesPerPage, 1}}) {
        SCOPED_TRACE(row.name);
        runner().m_Content->pageToDisplay = 2;  // as a reader left the last text
        runner().CustomerDialoguePanel(TextMedium(16, DialogueText("Header", "A title", lines(row.lines))),
                                       {});
        Frames(2);
        EXPECT_TRUE(Shown(runner().m_BackgroundPanel));
        EXPECT_TRUE(Shown(runner().m_MainPanel));
        EXPECT_EQ(runner().m_Content->pageCount(), row.pages);
        EXPECT_EQ(runner().m_Content->currentPage(), 1);
        EXPECT_EQ(Shown(runner().m_UpDownBtnHolder), row.pages > 1);
        EXPECT_EQ(runner().m_Header->text, "Header");
        EXPECT_EQ(runner().m_Title->text, "A title");
        EXPECT_EQ(runner().m_BtnText->text, "Continue");
        EXPECT_FALSE(Shown(runner().m_BtnGridContent));
    }
}

TEST_F(PanelsTest, AnEmptyTitleIsHiddenAndATextThatDoesNotParseShowsNothing) {
    runner().CustomerDialoguePanel(TextMedium(17, DialogueText("Header", "", "Body")), {});
    EXPECT_FALSE(Shown(runner().m_Title));
    EXPECT_TRUE(Shown(runner().m_BackgroundPanel));

    // The dialogue above left the panel open. It is closed by hand, and the header marked, so that
    // the broken text can be seen to change neither.
    runner().m_BackgroundPanel->SetActive(false);
    runner().m_Header->text = "before";
    runner().CustomerDialoguePanel(TextMedium(17, "{\"HeaderText\": "), {});
    EXPECT_FALSE(Shown(runner().m_BackgroundPanel));
    EXPECT_EQ(runner().m_Header->text, "before");

    // This is valid JSON but an array instead of an object, so it must be turned down for its
    // shape, not its syntax.
    runner().TrainerHintPanel(TextMedium(21, "[1, 2]"));
    EXPECT_FALSE(Shown(runner().m_TrainerHint));
    runner().TrainerHintPanel(TextMedium(21, DialogueText("Hint", "", "")));
    EXPECT_FALSE(Shown(runner().m_TrainerHint)) << "a hint without text stays hidden";
    runner().TrainerHintPanel(TextMedium(21, DialogueText("Hint", "", "Say hello")));
    EXPECT_TRUE(Shown(runner().m_TrainerHint));
    EXPECT_EQ(runner().m_HintContentText->text, "Say hello");
}

// A step names its anchor in NodeWorldLocation, and the panel goes there if the playspace has an
// object under that name in UiReference. Otherwise it takes x and z from the training spot and its
// height from m_Offset.
TEST_F(PanelsTest, TextPanelTwoStandsAtItsAnchorOrElseAtTheTrainingPosition) {
    engine::SceneObject& anchor = scene().CreateObject("DeskPanel$UiRef_Desk");
    anchor.transform().SetPosition({2, 1.7f, -3});
    anchor.transform().SetEulerAngles({0, 90, 0});
    playspace_->UiReference["UiRef_Desk"] = &anchor;
    engine::SceneObject& spot = scene().CreateObject("TrainingSpot$position#3");
    spot.transform().SetPosition({4, 1.6f, 1});
    playspace_->Positions[3] = &spot;
    runner().showTraining = true;
    // This panel reads its text from "TextPanel", while the dialogue texts above use "Text_Panel".
    const std::string text = R"({"Title":"Visitor badge","TextPanel":"Badges are in the top drawer."})";
    struct Case {
        const char* name;
        const char* location;
        engine::Vector3 position;
        bool anchored;
    };
    const float height = runner().m_Offset.y;
    // The anchored row runs first, so the other two must both move the panel away from the desk
    // and clear CurrentNwl.
    const Case cases[] = {
        {"its anchor", R"({"GameObject":"UiRef_Desk"})", {2, 1.7f, -3}, true},
        {"an anchor the space lacks", R"({"GameObject":"UiRef_Nowhere"})", {4, height, 1}, false},
        {"a location that does not parse", "{", {4, height, 1}, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        velmora::TrainingDataContainerClass step;
        step.data.NodeWorldLocation = row.location;
        runner().NodeTextPanelTwo(TextMedium(24, text), step);
        Frame();
        const engine::Vector3 at = runner().transform().position();
        EXPECT_NEAR(at.x, row.position.x, 1e-4f);
        EXPECT_NEAR(at.y, row.position.y, 1e-4f);
        EXPECT_NEAR(at.z, row.position.z, 1e-4f);
        // The second location parses well, yet it must leave CurrentNwl empty: the value stands
        // for an anchor that was found, not for one that was named.
        EXPECT_EQ(runner().CurrentNwl.has_value(), row.anchored);
        EXPECT_TRUE(Shown(runner().smallUiPanel));
        EXPECT_FALSE(Shown(runner().m_BackgroundPanel));
        EXPECT_FALSE(runner().billBoard->IsEnabled());
        EXPECT_EQ(runner().smallUiPanelText->text, "Visitor badge");
        EXPECT_EQ(runner().checkboxText->text, "Badges are in the top drawer.");
        EXPECT_FALSE(runner().checkboxToggle->isOn());
    }
}

// The microphone goes off for any role in the table, while the badge is hidden for trainee and
// trainer. Afterwards both return to their earlier state, so a trainee who was muted before the
// sound stays muted.
TEST_F(PanelsTest, DuringAMediumSoundTheMicrophoneIsOffAndAfterItAsBefore) {
    const fs::path sound = MediaFolder() / "greeting.wav";
    struct Case {
        const char* role;
        bool transmitting;  // before the sound
        bool badgeShown;    // before the sound
        bool badgeHiddenDuring;
    };
    const Case cases[] = {
        {"trainee", true, true, true},    {"trainer", true, true, true},  {"host", true, false, false},
        {"observer", true, false, false}, {"trainee", false, true, true}, {"", true, false, false},
    };
    engine::SceneObject& badge = *runner().m_PrivateSessionUI.front();
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.role) + (row.transmitting ? ", transmitting" : ", muted"));
        // The sound must outlast the single 0.05 s frame stepped before the check that it is
        // playing.
        WriteFile(sound, Wav(0.3f));
        playspace_->currentRole = row.role;
        voice_->transmitting = row.transmitting;
        badge.SetActive(row.badgeShown);
        runner().StartTask(runner().PlayCustomerAudio(sound.string()));
        Frame();
        ASSERT_TRUE(runner().m_CustomerAudioSource->isPlaying());
        EXPECT_FALSE(voice_->transmitting);
        // This comes to false in each row, as true && !true or as false from the start. The rows
        // differ in what follows: a trainee's badge returns, a host's stays hidden.
        EXPECT_EQ(badge.activeSelf(), row.badgeShown && !row.badgeHiddenDuring);
        ASSERT_TRUE(StepUntil([this] { return !runner().m_CustomerAudioSource->isPlaying(); }));
        // Gives the routine one more frame to notice the end of the sound and restore the
        // microphone and the badge.
        Frame();
        EXPECT_EQ(voice_->transmitting, row.transmitting);
        EXPECT_EQ(badge.activeSelf(), row.badgeShown);
    }
    // A sound that does not decode plays nothing, leaves the microphone alone and is deleted.
    WriteFile(sound, "not a sound");
    // Starts from on, so that switching it off by mistake would show.
    voice_->transmitting = true;
    runner().StartTask(runner().PlayCustomerAudio(sound.string()));
    Frame();
    EXPECT_FALSE(runner().m_CustomerAudioSource->isPlaying());
    EXPECT_TRUE(voice_->transmitting);
    EXPECT_FALSE(fs::exists(sound));
}

TEST_F(PanelsTest, StoppingTheRunnerMidSoundStillGivesTheMicrophoneBack) {
    const fs::path sound = MediaFolder() / "long.wav";
    // Five seconds against one frame of 0.05 s, so the sound is still running when the runner is
    // switched off.
    WriteFile(sound, Wav(5.0f));
    playspace_->currentRole = "trainee";
    engine::SceneObject& badge = *runner().m_PrivateSessionUI.front();
    badge.SetActive(true);
    runner().StartTask(runner().PlayCustomerAudio(sound.string()));
    Frame();
    // Without this the last checks would prove nothing, as the microphone might never have been
    // taken.
    ASSERT_FALSE(voice_->transmitting);
    // No frame is stepped after this, so the microphone and the badge must be given back during
    // the deactivation itself and not by the routine's next step.
    runner().gameObject().SetActive(false);  // the project's teardown
    EXPECT_TRUE(voice_->transmitting);
    EXPECT_TRUE(badge.activeSelf());
}

TEST_F(PanelsTest, TheTaskCheckBoxTicksAndUnticksWithItsTint) {
    runner().TickTaskCheckbox();
    EXPECT_TRUE(runner().checkboxToggle->isOn());
    // Ticking changes the colour but not the opacity: alpha is 225 of 255 here and for the white
    // of the unticked box.
    EXPECT_EQ(runner().checkboxToggle->targetGraphic->color,
              engine::Color(109 / 255.0f, 226 / 255.0f, 224 / 255.0f, 225 / 255.0f));
    runner().UntickTaskCheckbox();
    EXPECT_FALSE(runner().checkboxToggle->isOn());
    EXPECT_EQ(runner().checkboxToggle->targetGraphic->color, engine::Color(1, 1, 1, 225 / 255.0f));
}

}  // namespace
}  // namespace panels_test
