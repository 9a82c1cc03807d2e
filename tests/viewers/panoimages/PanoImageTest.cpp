// The 360-image viewer in the app's own scene: the office's set on the content-service fixture,
// and sets of chosen texture names served from a loopback server.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/archive/ArchiveCache.h"
#include "engine/archive/ArchiveRequest.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/archive/ArchiveTestSupport.h"
#include "tests/engine/archive/ImageCodecs.h"
#include "tests/support/LoopbackServer.h"
#include "tests/viewers/gallery/PictureViewerScene.h"
#include "ui/project/DesignController.h"
#include "viewers/panoimages/PanoDragLook.h"
#include "viewers/panoimages/PanoImageController.h"
#include "viewers/panoimages/PanoImagesThumbnail.h"

namespace picture_test {
namespace {

using velmora::PanoImageController;
using velmora::PanoImagesThumbnail;

// Compared as a whole list, so an extra, missing or reordered event fails the test.
const Events kOpened{"OnDownloadStart()", "OnDownloadComplete", "OnPanoLoadComplete"};

// Keeps the list's order, which matters because images and thumbnails are paired by position.
std::vector<std::string> Names(const std::vector<engine::TexturePtr>& textures) {
    std::vector<std::string> names;
    for (const auto& texture : textures)
        names.push_back(texture->name);
    return names;
}

class PanoImages : public PictureViewerScene {
protected:
    PanoImageController& viewer() { return *set().panoImageController; }
    // Passing true includes inactive tiles, so they are still found while the thumbnail panel is
    // hidden behind an open image.
    std::vector<PanoImagesThumbnail*> Tiles() {
        return viewer().PanoThumnailContent->gameObject().GetComponentsInChildren<PanoImagesThumbnail>(true);
    }
    // Returns the texture object on the sphere's material, so tests can check that it is the
    // list's own texture and not just a similar one.
    engine::TexturePtr Shown() {
        return viewer().sphere->GetComponent<engine::MeshRenderer>()->material()->GetTexture("_MainTex");
    }
    bool ViewShown() { return viewer().image360->activeInHierarchy(); }

    // The section panel leaves 360-image sets to the side menu; the section's button loads it.
    void OpenPanoSet() {
        // Drops what opening the office or an earlier load wrote down, so the list afterwards
        // holds this load's events alone. A failed ASSERT below leaves only this helper; the
        // calling test carries on.
        events.clear();
        ASSERT_TRUE(LoadSection(ids::kOfficePanoSet));
        ASSERT_TRUE(Settled());
        Frames(30);
    }
};

TEST_F(PanoImages, TheOfficeSetOpensWithItsTilesAndAgainOfflineFromTheCache) {
    OpenOfficeSignedIn();
    // The online pass must come first, as it fills the cache the offline pass reads. Both expect
    // the same events, names and tile numbers.
    for (const bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "offline" : "online");
        if (offline) {
            viewer().Reset();  // as the project view does before another set
            GoOffline();
        }
        OpenPanoSet();
        EXPECT_EQ(events, kOpened);
        ASSERT_EQ(Tiles().size(), 2u);
        // Numbers start at 1, and do so again in the second pass, so the Reset also restarts the
        // count.
        EXPECT_EQ(Tiles()[0]->ImageId(), 1);
        EXPECT_EQ(Tiles()[1]->ImageId(), 2);
        EXPECT_EQ(Names(viewer().panoTextureList), (std::vector<std::string>{"room1_pano", "room2_pano"}));
        EXPECT_EQ(Names(viewer().panoThumbnailList),
                  (std::vector<std::string>{"room1_thumbnail", "room2_thumbnail"}));
        EXPECT_TRUE(Tiles()[0]->gameObject().activeInHierarchy());
    }
}

TEST_F(PanoImages, ATileShowsItsImageOnTheSphereWhichADragTurnsAndTheCloseGivesTouchBack) {
    OpenOfficeSignedIn();
    OpenPanoSet();
    ClickOn(Tiles()[1]->gameObject());
    ASSERT_TRUE(ViewShown());
    // Tile 2 goes with index 1 of the image list.
    EXPECT_EQ(Shown(), viewer().panoTextureList[1]);
    EXPECT_FALSE(set().sideMenuPanel->activeSelf());
    EXPECT_FALSE(viewer().PanoThumnailParent->activeInHierarchy());
    EXPECT_TRUE(viewer().PanoImageFullScreen->activeInHierarchy());

    // A drag to the right turns the view to the left; upwards it tilts down.
    engine::Transform& camera = viewer().PanoMainCamera->transform();
    const Vector2 centre(engine::Device::ScreenWidth() / 2.0f, engine::Device::ScreenHeight() / 2.0f);
    // The offset of (200, 100) must give a negative heading and a positive pitch; limits of 1
    // instead of 0 keep a tiny jitter from passing as a turn.
    DragTo(centre, centre + Vector2(200, 100));
    Release();
    const auto& look = *viewer().PanoMainCamera->GetComponent<velmora::PanoDragLook>();
    EXPECT_LT(look.heading, -1.0f);
    EXPECT_GT(look.pitch, 1.0f);
    EXPECT_NE(camera.rotation(), engine::IdentityRotation());

    // Cleared after the drag so that the close is seen to raise the touch mode event and no other.
    events.clear();
    ClickOn(*Named(*viewer().PanoImageFullScreen, "CloseButton"));
    EXPECT_FALSE(ViewShown());
    EXPECT_EQ(camera.position(), engine::Vector3(0.0f));
    EXPECT_EQ(camera.rotation(), engine::IdentityRotation());
    EXPECT_TRUE(set().sideMenuPanel->activeSelf());
    EXPECT_TRUE(viewer().PanoThumnailParent->activeInHierarchy());
    EXPECT_FALSE(viewer().PanoImageFullScreen->activeInHierarchy());
    EXPECT_EQ(events, Events{"OnTouchMode"});

    // Opened again, the view starts straight ahead.
    ClickOn(Tiles()[0]->gameObject());
    // The look component keeps its own heading besides the camera's rotation. If only the rotation
    // were put back, the old heading could return with the next drag, so it is checked separately.
    EXPECT_EQ(look.heading, 0.0f);
    EXPECT_EQ(Shown(), viewer().panoTextureList[0]);
}

TEST_F(PanoImages, ARefusedArchiveAndOfflineAnUncachedOneEndThePanel) {
    // The pattern makes the service refuse this one archive. It has to be running before the
    // office opens, because its address is handed over there.
    velmora::testing::ContentServiceProcess faulty({"--fail", "set-13\\.glb"});
    ASSERT_TRUE(faulty.Started()) << faulty.Error();
    OpenOfficeSignedIn(false, true, faulty.BaseUrl());
    OpenPanoSet();
    // The download begins and is then cancelled, with no completion event in between.
    EXPECT_EQ(events, (Events{"OnDownloadStart()", "OnDownloadCancel"}));
    EXPECT_TRUE(viewer().failureNotice->IsShown());
    EXPECT_TRUE(Tiles().empty());
    GoOffline();
    OpenPanoSet();
    // Offline, no download start is written down at all. It also shows that the refused attempt
    // left nothing in the cache that could be opened.
    EXPECT_EQ(events, (Events{"OnContentUnavailable", "OnDownloadCancel"}));
    EXPECT_FALSE(LoadingShown());
}

// ---- Texture roles, on archives of chosen names ----

class PanoRoles : public PanoImages {
protected:
    void SetUp() override {
        // The number in the path picks the archive, "/set/0.glb" being the first one. The list is
        // read when the request arrives, so an archive must be added before it is asked for.
        server_.server().Get(R"(/set/(\d+)\.glb)",
                             [this](const httplib::Request& request, httplib::Response& reply) {
                                 const std::size_t index = std::stoul(request.matches[1]);
                                 reply.set_content(reinterpret_cast<const char*>(archives_[index].data()),
                                                   archives_[index].size(), "model/gltf-binary");
                             });
        server_.Start();
        StartFresh();
        Listen();
    }

    // Loads a set whose textures have these names, in this order, through a finished request.
    void Load(const std::vector<std::string>& names) {
        archive_test::GlbBuilder glb;
        // With no scenes and no default scene the archive carries just its images, so the names
        // alone decide what the viewer makes of it.
        glb.model.scenes.clear();
        glb.model.defaultScene = -1;
        for (const std::string& name : names)
            glb.Image(name, archive_test::EncodePng(archive_test::TwoBandPicture(4, 2)), "image/png");
        archives_.push_back(glb.Write());
        const std::string index = std::to_string(archives_.size() - 1);
        // Address, cache name and hash all come from the index, so each load has its own cache
        // entry and cannot be served an earlier set.
        auto request = engine::ArchiveCache::Request(server_.Url("/set/" + index + ".glb"),
                                                     "test/Set" + index, engine::Hash128::Compute(index));
        request->Send();
        ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
        // Removes the previous set's tiles and restarts their numbers. The events are cleared
        // after it, so the wait below ends on something LoadPano raised, be it success or failure.
        viewer().Reset();
        events.clear();
        viewer().LoadPano(request);
        ASSERT_TRUE(StepUntil([&] { return !events.empty(); }));
    }
    // A tile's click, as the tile makes it once started.
    void Click(std::size_t tile) {
        PanoImagesThumbnail& thumbnail = *Tiles()[tile];
        // Set by hand because the tile may not have started yet when it is clicked straight after
        // loading.
        thumbnail.panoImageController = &viewer();
        thumbnail.OnThumbnailClick();
    }

    test_support::LoopbackServer server_;
    std::vector<std::vector<std::uint8_t>> archives_;
};

// Pairing goes by place within each list, not by matching names: in the last row the tile of
// "a_thumbnail" shows "hall_pano".
TEST_F(PanoRoles, NamesMakeImagesAndThumbnailsPairedByTheirPlaces) {
    struct Case {
        std::vector<std::string> names;
        std::vector<std::string> images, thumbnails;
    };
    const Case cases[] = {
        {{"room1_pano", "room1_thumbnail", "room2_pano", "room2_thumbnail"},
         {"room1_pano", "room2_pano"},
         {"room1_thumbnail", "room2_thumbnail"}},
        {{"pano_thumbnail"}, {"pano_thumbnail"}, {}},  // both words: an image
        {{"Pano01", "Thumbnail01"}, {}, {}},           // case-sensitive: neither
        {{"a_thumbnail", "b_thumbnail", "hall_pano", "yard_pano"},
         {"hall_pano", "yard_pano"},
         {"a_thumbnail", "b_thumbnail"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.names.front());
        Load(row.names);
        EXPECT_EQ(Names(viewer().panoTextureList), row.images);
        EXPECT_EQ(Names(viewer().panoThumbnailList), row.thumbnails);
        const std::vector<PanoImagesThumbnail*> tiles = Tiles();
        // There is one tile per thumbnail, not per image, so the row with the single name
        // "pano_thumbnail" has an image but no tile to open it.
        ASSERT_EQ(tiles.size(), row.thumbnails.size());
        for (std::size_t k = 0; k < tiles.size(); ++k) {
            EXPECT_EQ(tiles[k]->ImageId(), static_cast<int>(k + 1));  // from 1 again after the Reset
            Click(k);
            EXPECT_EQ(Shown()->name, row.images[k]);
        }
        // Closes the view before the next row loads; rows without tiles come here with nothing
        // open.
        viewer().OnClosePanoClick();
    }
}

TEST_F(PanoRoles, ATileWithoutAnImageOfItsNumberShowsNothing) {
    // Two tiles but one image: the second tile is number 2 and finds no second image, so the view
    // stays closed. The set loaded after it has a tile and no image at all, which covers the empty
    // list.
    Load({"one_thumbnail", "two_thumbnail", "only_pano"});
    ASSERT_EQ(Tiles().size(), 2u);
    Click(1);
    EXPECT_FALSE(ViewShown());
    Load({"lonely_thumbnail"});
    Click(0);
    EXPECT_FALSE(ViewShown());
}

}  // namespace
}  // namespace picture_test
