/*
 * Checks media players as scene objects: copies made from a template, destruction during playback,
 * and a sphere whose material shows a player's texture. The fixture writes a 20-frame movie into a
 * temporary folder, and the tests advance time with Step, 1/30 s a step by default. Frames last
 * 100 ms, so the index read back from a texture tells which position it shows. ApplyToMeshTest
 * extends that fixture with a sphere, its renderer and an opened player.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SphereMesh.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/video/ApplyToMesh.h"
#include "engine/video/MediaPlayer.h"
#include "tests/engine/video/VideoTestSupport.h"

namespace {

using engine::MediaPlayer;
using video_test::FrameIndexOf;

class MediaPlayerTest : public ::testing::Test, protected video_test::VideoScene {
protected:
    engine::Scene& scene() { return engine.scene(); }

    video_test::TempFolder folder;
    // Declared after folder: members are initialised in declaration order, and the movie is
    // written into that folder.
    std::string path = video_test::WriteMovie(folder.path(), "clip.mp4", 20).string();
};

TEST_F(MediaPlayerTest, CopiesOfATemplateObjectHaveTheirOwnPlayers) {
    engine::SceneObject& root = scene().CreateObject("players");
    engine::SceneObject& templateObject =
        scene().Instantiate(MediaPlayer::Template("mplayer", true, 0.5f, true));
    // The copies must come out active even though the template object is switched off.
    templateObject.SetActive(false);
    const auto& settings = *templateObject.GetComponent<MediaPlayer>();

    engine::SceneObject& first = scene().Instantiate(settings.Copy(), &root);
    engine::SceneObject& second = scene().Instantiate(settings.Copy(), &root);
    auto* a = first.GetComponent<MediaPlayer>();
    auto* b = second.GetComponent<MediaPlayer>();
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(first.activeSelf());
    EXPECT_TRUE(a->autoPlay);
    EXPECT_EQ(a->volume, 0.5f);
    EXPECT_TRUE(a->muted);
    EXPECT_NE(a->texture(), b->texture());
    ASSERT_NE(first.GetComponent<engine::AudioSource>(), nullptr);

    // Each copy plays its own file position as soon as its file opens (the template plays on open).
    ASSERT_TRUE(a->SetMediaPath(path));
    // Two rounds of three steps add 100 ms each, so a ends at 1200 ms on frame 12, while b opens
    // after the first round and reaches 100 ms, frame 1.
    a->Seek(1000);
    Step(3);
    ASSERT_TRUE(b->SetMediaPath(path));
    Step(3);
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_TRUE(b->IsPlaying());
    EXPECT_EQ(FrameIndexOf(*a->texture()), 12);
    EXPECT_EQ(FrameIndexOf(*b->texture()), 1);
}

TEST_F(MediaPlayerTest, DestroyingTheObjectEndsPlayback) {
    engine::SceneObject& object = scene().Instantiate(MediaPlayer::Template("gone"));
    auto* player = object.GetComponent<MediaPlayer>();
    ASSERT_TRUE(player->SetMediaPath(path));
    player->Play();
    Step(3);
    scene().Destroy(&object);
    Step(3);
    // The lookup goes by name, with the suffix an instantiated object carries, because the player
    // pointer must not be used after Destroy.
    EXPECT_EQ(scene().Find("gone(Clone)"), nullptr);
}

// The 360 sphere with its own material, as the stage has it.
class ApplyToMeshTest : public MediaPlayerTest {
protected:
    ApplyToMeshTest() {
        renderer.SetMesh(engine::CreateInsideOutSphere());
        renderer.materials.push_back(original);
        original->SetTexture("_MainTex", placeholder);
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(player.SetMediaPath(path));
    }

    engine::MaterialPtr original = std::make_shared<engine::Material>();
    engine::TexturePtr placeholder = std::make_shared<engine::Texture>();
    // The order of these members matters: each reference is bound through the one before it, and
    // all are ready when the constructor body runs.
    engine::SceneObject& sphere = scene().CreateObject("updateStereoMaterial");
    engine::MeshRenderer& renderer = sphere.AddComponent<engine::MeshRenderer>();
    engine::ApplyToMesh& apply = sphere.AddComponent<engine::ApplyToMesh>();
    engine::SceneObject& playerObject = scene().Instantiate(MediaPlayer::Template("copy"));
    MediaPlayer& player = *playerObject.GetComponent<MediaPlayer>();
};

TEST_F(ApplyToMeshTest, SphereShowsThePlayersFramesAndGetsItsMaterialBack) {
    apply.SetPlayer(&player);
    // 500 ms falls on frame 5, and a single step of 33 ms could not leave that frame.
    player.Seek(500);
    Step();
    ASSERT_NE(renderer.material(), original);
    EXPECT_EQ(renderer.material()->GetTexture("_MainTex"), player.texture());
    EXPECT_EQ(FrameIndexOf(*renderer.material()->GetTexture("_MainTex")), 5);
    EXPECT_EQ(original->GetTexture("_MainTex"), placeholder) << "the shared material is left alone";

    apply.SetPlayer(nullptr);
    EXPECT_EQ(renderer.material(), original);
}

TEST_F(ApplyToMeshTest, DestroyedPlayerPutsTheMaterialBack) {
    apply.SetPlayer(&player);
    Step();
    scene().Destroy(&playerObject);
    Step(2);
    // The component has to drop the destroyed player by itself, as no SetPlayer(nullptr) is called
    // here.
    EXPECT_EQ(apply.player(), nullptr);
    EXPECT_EQ(renderer.material(), original);
}

TEST_F(ApplyToMeshTest, RebindingFollowsTheNewPlayer) {
    apply.SetPlayer(&player);
    auto& next = *scene().Instantiate(player.Copy()).GetComponent<MediaPlayer>();
    // Switching players without clearing first must still remember the original material, not the
    // replacement made for the first player.
    apply.SetPlayer(&next);
    Step();
    EXPECT_EQ(renderer.material()->GetTexture("_MainTex"), next.texture());
    apply.SetPlayer(nullptr);
    EXPECT_EQ(renderer.material(), original);
}

}  // namespace
