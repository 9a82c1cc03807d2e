// The console tour's parts of the office models: under the tour step's part, the two stops (each
// with its trigger sphere at eye height and its pose target) and, in the real-scale model, the
// stop annotations' parts, each with a sphere collider and a camera-facing marker sprite, and the
// console's start button that ends the tour.
#include "tools/sample-generator/Canvas.h"
#include "tools/sample-generator/SampleIds.h"
#include "tools/sample-generator/SpaceArchiveBuilder.h"

#include <nlohmann/json.hpp>

#include <string>

namespace velmora::sample {

namespace {

constexpr double kEyeHeight = 1.6;
// Small enough not to stand between the usual viewpoints and the office's tap targets.
constexpr double kTriggerRadius = 0.5;
constexpr double kAnnotationRadius = 0.2;
constexpr double kMarkerSize = 0.15;
constexpr int kMarkerPixels = 64;

nlohmann::json Sphere(double radius, bool trigger = false) {
    nlohmann::json sphere = {{"radius", radius}};
    if (trigger)
        sphere["trigger"] = true;
    return {{"sphereCollider", sphere}};
}

// A white ring on the brand blue, on a transparent ground: the marker every tour annotation shows.
std::vector<std::uint8_t> MarkerPicture() {
    constexpr Rgb kGround{0, 0, 0};
    Canvas canvas(kMarkerPixels, kMarkerPixels, kGround);
    const int centre = kMarkerPixels / 2;
    canvas.FillCircle(centre, centre, centre - 2, {46, 117, 182});
    canvas.FillCircle(centre, centre, centre / 2, {255, 255, 255});
    canvas.FillCircle(centre, centre, centre / 3, {46, 117, 182});
    return canvas.EncodePngWithClear(kGround);
}

struct AnnotationPart {
    const char* name;
    Vec3 position;  // in the stop's space
};

}  // namespace

void SpaceArchiveBuilder::TourParts(int root, bool dollhouse) {
    const int tour = Empty(ids::kTourPart, root);
    const auto stop = [&](const std::string& name, Vec3 position) {
        const int node = Empty(name, tour, position);
        Empty(name + "_Pose", node, {0, kEyeHeight, 0});
        // The real-scale trigger shows a ghost cube until the tour hides its mesh; the sphere is
        // in the node's own unit scale.
        const Vec3 eye{0, kEyeHeight, 0};
        const int trigger = dollhouse ? Empty(name + "_Trigger", node, eye)
                                      : Box(name + "_Trigger", node, eye, {1, 1, 1}, ghost_);
        writer_.SetExtras(trigger, Sphere(kTriggerRadius, true));  // taps pass through it
        if (dollhouse)
            writer_.SetExtras(node, Sphere(kAnnotationRadius));
        return node;
    };
    const int reception = stop(ids::kReceptionStop, {0, 0, -1.6});
    const int console = stop(ids::kConsoleStop, {4, 0, -1.4});
    if (dollhouse)
        return;

    writer_.AddTexture(ids::kTourMarkerImage, MarkerPicture(), "image/png");
    const auto annotation = [&](int parent, const AnnotationPart& part) {
        const int node = Empty(part.name, parent, part.position);
        writer_.SetExtras(node, Sphere(kAnnotationRadius));
        const int marker = Empty(std::string(part.name) + "_Marker", node);
        writer_.SetExtras(
            marker, {{"sprite", {{"image", ids::kTourMarkerImage}, {"size", {kMarkerSize, kMarkerSize}}}}});
    };
    annotation(reception, {ids::kTourTextPart, {-0.35, 1.5, -0.45}});
    annotation(reception, {ids::kTourImagePart, {0.3, 1.6, -0.45}});
    // Beside the console, clear of its slide panel and its controls.
    annotation(console, {ids::kTourVideoPart, {0.85, 1.5, 0.9}});
    annotation(console, {ids::kTourLeftArrowPart, {-0.85, 1.1, 0.9}});
    annotation(console, {ids::kTourRightArrowPart, {0.85, 1.1, 0.9}});

    // The console's start button, beside its controls: the tap that ends the tour.
    const int button = Empty(ids::kTourFinishCollider, tour, {4.4, 1.02, -0.2});
    Box("TourFinish_ButtonCap", button, {0, 0.01, 0}, {0.08, 0.02, 0.08}, marker_);
    writer_.SetExtras(button, Sphere(0.1));
}

}  // namespace velmora::sample
