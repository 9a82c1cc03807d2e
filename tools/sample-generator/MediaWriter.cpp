/*
 * Produces the media files of the sample content: space archives, texture archives, pictures,
 * videos and a sound. WriteAll runs the steps in turn; each draws with the Artwork functions or
 * calls a builder, encodes the result and hands it to the output under the storage or the images
 * folder. Files and seeds are fixed in code, so changing a seed changes that picture's look but
 * not its path. Archives take their own route through WriteArchive, because GlbWriter writes
 * straight to a path on disk.
 */
#include "tools/sample-generator/MediaWriter.h"

#include "tools/content-service/ContentLayout.h"
#include "tools/sample-generator/Artwork.h"
#include "tools/sample-generator/SampleIds.h"
#include "tools/sample-generator/SampleMovie.h"
#include "tools/sample-generator/SlideMedia.h"
#include "tools/sample-generator/SpaceArchiveBuilder.h"
#include "tools/sample-generator/TourReplies.h"
#include "tools/sample-generator/WavWriter.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace velmora::sample {

namespace {

constexpr int kJpegQuality = 85;

std::vector<std::uint8_t> Jpeg(const Canvas& canvas) {
    return canvas.EncodeJpeg(kJpegQuality);
}

// Takes the writer by value because Write is not const, so temporaries and moved writers can be
// passed in. GlbWriter opens the file without making folders, so the parent folders are created
// first. A failed write becomes an exception, which ends the whole run of WriteAll.
void WriteArchive(GlbWriter writer, const SampleOutput& output, const std::string& path) {
    const auto target = output.PathOf(std::string(content::kStorageDir) + path);
    std::filesystem::create_directories(target.parent_path());
    std::string error;
    if (!writer.Write(target, &error)) {
        throw std::runtime_error(error);
    }
}

// An archive that only carries textures (gallery pictures, 360 images, panoramas).
void WriteTextureArchive(const SampleOutput& output, const std::string& path,
                         const std::vector<std::pair<std::string, Canvas>>& pictures) {
    GlbWriter writer;
    for (const auto& [name, canvas] : pictures) {
        // Textures are added in the order of the list, so a texture's index in the archive is its
        // position there; sets that pair images by order depend on this.
        writer.AddTexture(name, Jpeg(canvas), "image/jpeg");
    }
    WriteArchive(std::move(writer), output, path);
}

// Frames at 10 a second with their index stamped, and a tone that changes pitch each second.
std::vector<std::uint8_t> Movie(int seed, int width, int height, int frames, int jpegQuality = 70) {
    return movie::Write(seed, width, height, frames, jpegQuality);
}

// Begins with a slash and ends without one, so whatever is appended has to bring its own: project
// 7 gives "/projects/7".
std::string ProjectFolder(int projectId) {
    return "/projects/" + std::to_string(projectId);
}

}  // namespace

MediaWriter::MediaWriter(const SampleOutput& output) : output_(output) {}

void MediaWriter::Storage(const std::string& path, const std::vector<std::uint8_t>& bytes) const {
    output_.WriteBytes(std::string(content::kStorageDir) + path, bytes);
}

void MediaWriter::Images(const std::string& path, const std::vector<std::uint8_t>& bytes) const {
    output_.WriteBytes(std::string(content::kImagesDir) + path, bytes);
}

void MediaWriter::WriteAll() const {
    WriteSpaces();
    WriteImageArchives();
    WritePictures();
    WriteVideos();
    SlideMedia(output_).WriteAll();
    TourReplies::WriteMedia(output_);
    // Comes after all the media, so an exception in an earlier step leaves this file unwritten.
    output_.WriteText(std::string(content::kReadOnlyDir) + "/version.txt", "1.0");
}

void MediaWriter::WriteSpaces() const {
    WriteArchive(SpaceArchiveBuilder::HarbourOffice(), output_, paths::kOfficeArchive);
    WriteArchive(SpaceArchiveBuilder::MeetingPod(), output_, paths::kPodArchive);
    WriteArchive(SpaceArchiveBuilder::CatalogueObject("Armchair", false), output_, paths::kArmchairArchive);
    WriteArchive(SpaceArchiveBuilder::CatalogueObject("DeskLamp", true), output_, paths::kDeskLampArchive);

    // Pairs of project and space; the office project appears twice because it has two spaces. Both
    // ids go into the thumbnail's path, so a pair must match the content that refers to it.
    const std::pair<int, int> spaces[] = {{ids::kHarbourOffice, ids::kOfficeSpace},
                                          {ids::kHarbourOffice, ids::kPodSpace},
                                          {ids::kRiversideClinic, ids::kClinicSpace},
                                          {ids::kShowroom, ids::kShowroomSpace},
                                          {ids::kLobbyKiosk, ids::kKioskSpace}};
    for (const auto& [project, space] : spaces) {
        // The space id doubles as the seed, which lets thumbnails differ without a table of seeds.
        Storage(ProjectFolder(project) + "/spaces/" + std::to_string(space) + "/thumbnail.png",
                Picture(space, 256, 160).EncodePng());
    }
}

void MediaWriter::WriteImageArchives() const {
    auto gallery = [](int seed) {
        std::vector<std::pair<std::string, Canvas>> pictures;
        for (int i = 1; i <= 4; ++i) {
            // Seeds start one above the argument: gallery(10) uses 11 to 14 and gallery(20) uses
            // 21 to 24, so no two galleries share a seed. The literal zero in the name gives two
            // digits only while i stays below 10.
            pictures.emplace_back("gallery_0" + std::to_string(i), Picture(seed + i, 800, 500));
        }
        return pictures;
    };
    WriteTextureArchive(output_, paths::kOfficeGalleryArchive, gallery(10));
    WriteTextureArchive(output_, paths::kShowroomGalleryArchive, gallery(20));
    WriteTextureArchive(output_, paths::kKioskGalleryArchive, gallery(30));

    // A 360-image set: images and thumbnails paired by their order.
    WriteTextureArchive(output_, paths::kPanoSetArchive,
                        {{"room1_pano", Equirectangular(1, 1024, 512)},
                         {"room1_thumbnail", Picture(1, 256, 128)},
                         {"room2_pano", Equirectangular(2, 1024, 512)},
                         {"room2_thumbnail", Picture(2, 256, 128)}});

    // Walk-through panoramas and hotspot panoramas: one equirectangular texture each.
    int seed = 3;
    // The seed rises with each name, from 3 for Lobby to 7 for Pantry, following on from the 1 and
    // 2 of the set above. Reordering the names or inserting one changes the pictures of those
    // after it.
    for (const char* name : {"Lobby", "Corridor", "Office", "Terrace", "Pantry"}) {
        WriteTextureArchive(output_, std::string(paths::kPanoramaFolder) + name + ".glb",
                            {{std::string(name) + "_pano", Equirectangular(seed++, 1024, 512)}});
    }
}

void MediaWriter::WritePictures() const {
    for (int project : {ids::kHarbourOffice, ids::kRiversideClinic, ids::kShowroom, ids::kLobbyKiosk}) {
        // The project id is part of the seed as well as the path, so each project gets its own
        // thumbnail seed.
        Images(ProjectFolder(project) + "/" + paths::kProjectThumbnailName,
               Jpeg(Picture(40 + project, 400, 250)));
    }
    Storage(paths::kOrganisationLogo, Portrait(5, 128).EncodePng());
    Storage(paths::kScenarioThumbnail, Picture(7, 256, 144).EncodePng());
    Storage(paths::kEvacuationThumbnail, Jpeg(Picture(17, 256, 144)));
    Storage(paths::kPowerCutThumbnail, Picture(18, 256, 144).EncodePng());
    Storage(paths::kArmchairButton, Picture(8, 128, 128).EncodePng());
    Storage(paths::kDeskLampButton, Picture(9, 128, 128).EncodePng());
    Storage(ProjectFolder(ids::kHarbourOffice) + paths::kContactFolder + "ada.jpg", Jpeg(Portrait(1, 256)));
    Storage(ProjectFolder(ids::kHarbourOffice) + paths::kContactFolder + "bram.jpg", Jpeg(Portrait(2, 256)));
    Storage(ProjectFolder(ids::kHarbourOffice) + paths::kContactFolder + "cleo.jpg", Jpeg(Portrait(3, 256)));
    // Same seed and size as cleo.jpg above, so both contacts show the same portrait.
    Storage(ProjectFolder(ids::kRiversideClinic) + paths::kContactFolder + "reception.jpg",
            Jpeg(Portrait(3, 256)));

    const std::string training = paths::kTrainingFolder;
    Images(training + "visitor.jpg", Jpeg(Portrait(4, 400)));
    Images(training + "onboarding.jpg", Jpeg(Picture(11, 400, 225)));
    Images("/training/502/badges.jpg", Jpeg(Picture(19, 400, 225)));
    // The visitor's words: three seconds of the rising tone sequence.
    Storage(paths::kVisitorSound, EncodeWav(movie::ToneTrack(3.0), movie::kSoundRate));
}

void MediaWriter::WriteVideos() const {
    const std::string office = ProjectFolder(ids::kHarbourOffice) + paths::kVideoFolder;
    const std::string clinic = ProjectFolder(ids::kRiversideClinic) + paths::kVideoFolder;
    // Twenty frames at ten a second make a clip of two seconds. Each clip's still takes the same
    // seed and twice the width and height, 320 by 192 for 160 by 96, which keeps the proportions
    // equal.
    Images(office + "walkthrough.mp4", Movie(13, 160, 96, 20));
    // Frame 0 has the ball at half the width and 0.8 of the height, here at (160, 153) with radius
    // 24.
    Images(office + "walkthrough.jpg", Jpeg(VideoFrame(13, 0, 320, 192)));
    Images(office + "safety.mp4", Movie(14, 160, 96, 20));
    Images(office + "safety.jpg", Jpeg(VideoFrame(14, 0, 320, 192)));
    Images(clinic + "welcome.mp4", Movie(15, 160, 96, 20));
    Images(clinic + "welcome.jpg", Jpeg(VideoFrame(15, 0, 320, 192)));
    // The frame is twice as wide as high, the shape of a full equirectangular view, and so is the
    // thumbnail below. Quality 40 replaces the default of 70.
    Storage(paths::kVideo360, Movie(16, 256, 128, 350, 40));  // 35 s: longer than 30 s, kept small
    Storage(paths::kVideo360Thumbnail, Jpeg(Equirectangular(16, 320, 160)));
}

}  // namespace velmora::sample
