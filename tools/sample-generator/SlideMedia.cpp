/*
 * Draws the pictures, videos, models and cursors of the slide sections and stores them below one
 * SampleOutput. WriteAll runs four steps that do not depend on each other. WriteSlides takes the
 * hotspot rectangles from the reply that SlideReplies builds, so the frames in the pictures follow
 * the data. Most media are encoded to bytes and passed to WriteBytes, while the archives are saved
 * by their GlbWriter to a path that the output supplies.
 */
#include "tools/sample-generator/SlideMedia.h"

#include "tools/content-service/ContentLayout.h"
#include "tools/sample-generator/Artwork.h"
#include "tools/sample-generator/SampleIds.h"
#include "tools/sample-generator/SampleMovie.h"
#include "tools/sample-generator/SlideArchives.h"
#include "tools/sample-generator/SlideReplies.h"

#include <stb_image_write.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::sample {

namespace {

constexpr int kJpegQuality = 85;
constexpr int kHotspotFrame = 6;
constexpr Rgb kHotspotColour{231, 111, 81};

// Joins the two strings as they are, so any separator has to come from the folder constant or the
// path.
std::string InStorage(const std::string& path) {
    return std::string(content::kStorageDir) + path;
}

std::string InImages(const std::string& path) {
    return std::string(content::kImagesDir) + path;
}

// A frame over each hotspot's rectangle of the slide (top-left corner at its coordinates), so that
// a picture of the panel shows whether the hotspots sit where the slide expects them.
void MarkHotspots(Canvas& canvas, const nlohmann::ordered_json& slide) {
    for (const auto& annotation : slide["Annotations"]) {
        // Size is a string holding JSON of its own, as SlideReplies writes it, so it needs a
        // second parse.
        const auto size = nlohmann::json::parse(annotation["Size"].get<std::string>());
        const int x = static_cast<int>(annotation["X_Coordinate"].get<double>());
        const int y = static_cast<int>(annotation["Y_Coordinate"].get<double>());
        const int w = size["Width"];
        const int h = size["Height"];
        canvas.FillRect(x, y, w, kHotspotFrame, kHotspotColour);
        // The frame lies inside the rectangle: with y 300 and h 100 the lower bar covers rows 394
        // to 399.
        canvas.FillRect(x, y + h - kHotspotFrame, w, kHotspotFrame, kHotspotColour);
        canvas.FillRect(x, y, kHotspotFrame, h, kHotspotColour);
        canvas.FillRect(x + w - kHotspotFrame, y, kHotspotFrame, h, kHotspotColour);
    }
}

// Returns a reference into the reply, so the reply has to outlive its use; a temporary passed here
// would leave it dangling. An id without a slide throws, since the page table and the reply then
// disagree.
const nlohmann::ordered_json& SlideOf(const nlohmann::ordered_json& reply, int sectionObjectId) {
    for (const auto& slide : reply["Data"]) {
        if (slide["SectionObjectID"] == sectionObjectId)
            return slide;
    }
    throw std::logic_error("no slide " + std::to_string(sectionObjectId));
}

// ---- Cursor images -------------------------------------------------------------------------------

// A shape given by the pixel centres it covers; drawn white with a dark one-pixel outline on a
// transparent ground.
using Shape = std::function<bool(double x, double y)>;

// Callback for stb_image_write; the context is the vector given to stbi_write_png_to_func. It
// appends instead of assigning, so data delivered in several pieces would join in order.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// Tests the shape at each pixel's centre. A covered pixel turns white, an uncovered one with a
// covered neighbour turns dark, and the others keep the zero alpha they start with.
std::vector<std::uint8_t> CursorPng(const Shape& inside) {
    constexpr int n = ids::kCursorSize;
    const auto covered = [&](int x, int y) {
        // Neighbours of border pixels lie outside the image and count as uncovered. The half added
        // to each coordinate asks at the centre: pixel 4 is tested at 4.5.
        return x >= 0 && y >= 0 && x < n && y < n && inside(x + 0.5, y + 0.5);
    };
    std::vector<std::uint8_t> rgba(n * n * 4, 0);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            bool edge = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx)
                    edge = edge || covered(x + dx, y + dy);
            }
            std::uint8_t* pixel = &rgba[(y * n + x) * 4];
            const std::uint8_t value = covered(x, y) ? 255 : 32;
            if (covered(x, y) || edge) {
                pixel[0] = pixel[1] = pixel[2] = value;
                pixel[3] = 255;
            }
        }
    }
    std::vector<std::uint8_t> png;
    stbi_write_png_to_func(AppendBytes, &png, n, n, 4, rgba.data(), n * 4);
    return png;
}

// An arrow head pointing away from the centre (16, 16) along one axis: its tip 1.5 pixels inside
// the edge, 6.5 pixels long and 12 wide at its base.
bool ArrowHead(double along, double across) {
    const double fromTip = along - 1.5;
    // The half width grows with the distance from the tip: at along 1.5 only across 16 fits, at
    // along 8 it may run from 10 to 22.
    return fromTip >= 0 && fromTip <= 6.5 && std::abs(across - 16) <= fromTip * 6 / 6.5;
}

bool HorizontalArrows(double x, double y) {
    // The bar reaches from 6 to 26 and so overlaps both heads, whose bases lie at 8 and 24; no gap
    // shows between them. The literals suit a grid of 32 with its centre at 16.
    const bool bar = y >= 14 && y <= 18 && x >= 6 && x <= 26;
    return bar || ArrowHead(x, y) || ArrowHead(32 - x, y);
}

bool MoveArrows(double x, double y) {
    const bool bar = x >= 14 && x <= 18 && y >= 6 && y <= 26;
    // Swapping x and y turns the horizontal head into a vertical one, and 32 - y mirrors it to the
    // opposite edge.
    return bar || HorizontalArrows(x, y) || ArrowHead(y, x) || ArrowHead(32 - y, x);
}

bool Disc(double x, double y, double cx, double cy, double r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// A hand pointing up with its index finger; the finger's tip is the hot spot.
bool PointingHand(double x, double y) {
    // The disc has the finger's half width, 2.5, as its radius, which rounds the top and puts the
    // tip at y 1.5.
    const bool finger = (x >= 4 && x <= 9 && y >= 4 && y <= 16) || Disc(x, y, 6.5, 4, 2.5);
    const bool knuckles = Disc(x, y, 11.5, 15, 2.5) || Disc(x, y, 16.5, 16, 2.5) || Disc(x, y, 21, 17, 2.3);
    // Starts at 16, inside the knuckle discs, so they show as bumps on its upper edge; 23.3 is the
    // right end of the last disc.
    const bool palm = x >= 4 && x <= 23.3 && y >= 16 && y <= 26;
    const bool wrist = x >= 7 && x <= 21 && y >= 26 && y <= 30;
    return finger || knuckles || palm || wrist;
}

}  // namespace

// Keeps a reference, so the output object has to outlive this one.
SlideMedia::SlideMedia(const SampleOutput& output) : output_(output) {}

void SlideMedia::WriteAll() const {
    WriteSlides();
    WriteAnnotations();
    WriteArchives();
    WriteCursors();
}

void SlideMedia::WriteSlides() const {
    const auto overview = SlideReplies::MixedMedia(ids::kSlidesSection);
    struct Page {
        int id;
        int width;
        int height;
        const char* path;
        bool plainStorage;  // PNG on the plain storage; JPEG on the image storage otherwise
    };
    // The plainStorage flag has to agree with the content type that SlideReplies gives the same
    // page, or the file lands in a different storage from the one the reply names.
    const Page pages[] = {
        {ids::kOverviewPage0, ids::kOverviewPage0Width, ids::kOverviewPage0Height, paths::kOverviewPage0Image,
         false},
        {ids::kOverviewPage1, ids::kOverviewPage1Width, ids::kOverviewPage1Height, paths::kOverviewPage1Image,
         true},
        {ids::kOverviewPage2, ids::kOverviewPage2Width, ids::kOverviewPage2Height, paths::kOverviewPage2Image,
         false},
    };
    int seed = 21;
    for (const Page& page : pages) {
        // The pages take seeds 21 to 23 in table order, and the pictures and videos below go on
        // from 24 to 29. A fourth page would share seed 24.
        Canvas canvas = Slide(seed++, page.width, page.height);
        MarkHotspots(canvas, SlideOf(overview, page.id));
        if (page.plainStorage)
            output_.WriteBytes(InStorage(page.path), canvas.EncodePng());
        else
            output_.WriteBytes(InImages(page.path), canvas.EncodeJpeg(kJpegQuality));
    }
    // No hotspot frames here: the model's annotations have no position on the slide, and the app
    // slide has no annotations.
    output_.WriteBytes(InImages(paths::kExitsModelImage), Picture(24, 400, 225).EncodeJpeg(kJpegQuality));
    output_.WriteBytes(
        InImages(paths::kExitsAppImage),
        Slide(25, ids::kExitsAppSlideWidth, ids::kExitsAppSlideHeight).EncodeJpeg(kJpegQuality));
}

void SlideMedia::WriteAnnotations() const {
    const auto picture = [](int seed) {
        return Picture(seed, ids::kAnnotationImageWidth, ids::kAnnotationImageHeight)
            .EncodeJpeg(kJpegQuality);
    };
    output_.WriteBytes(InImages(paths::kAnnotationImage), picture(26));
    output_.WriteBytes(InImages(paths::kModelAnnotationImage), picture(27));
    // Three seconds each, small enough to stream at once.
    output_.WriteBytes(InStorage(paths::kAnnotationVideo), movie::Write(28, 320, 180, 30, 70));
    // At a width of 320 each of the ten index blocks is 32 pixels wide, and 30 frames stay well
    // within the 1024 values they can hold.
    output_.WriteBytes(InStorage(paths::kModelAnnotationVideo), movie::Write(29, 320, 180, 30, 70));
}

void SlideMedia::WriteArchives() const {
    // GlbWriter saves the file itself, bypassing WriteBytes, so this helper creates the folder and
    // turns a failure into an exception on its own.
    const auto write = [&](GlbWriter writer, const char* path) {
        const auto target = output_.PathOf(InStorage(path));
        std::filesystem::create_directories(target.parent_path());
        std::string error;
        if (!writer.Write(target, &error))
            throw std::runtime_error(error);
    };
    write(SlideArchives::ExitsModel(), paths::kExitsModelArchive);
    write(SlideArchives::HandheldDevice(), paths::kDeviceArchive);
}

void SlideMedia::WriteCursors() const {
    // The folder constant is joined to bare image names, so the slash is added here.
    const std::string folder = std::string(content::kReadOnlyDir) + "/";
    output_.WriteBytes(folder + ids::kMoveCursorImage, CursorPng(MoveArrows));
    output_.WriteBytes(folder + ids::kResizeCursorImage, CursorPng(HorizontalArrows));
    output_.WriteBytes(folder + ids::kHotspotCursorImage, CursorPng(PointingHand));
}

}  // namespace velmora::sample
