// The training parts of the office's real-scale model: the station with its cockpit controls, the
// task targets and anchors, the parts of the state-machine steps and the scenarios.
#include "tools/sample-generator/SampleIds.h"
#include "tools/sample-generator/SpaceArchiveBuilder.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace velmora::sample {

namespace {

// A turn about X as a glTF rotation (x, y, z, w).
std::vector<float> PitchRotation(double degrees) {
    const double half = degrees * std::numbers::pi / 360.0;
    return {static_cast<float>(std::sin(half)), 0.0f, 0.0f, static_cast<float>(std::cos(half))};
}

AnimationTrack PitchTrack(int node, const std::vector<float>& times, const std::vector<double>& degrees) {
    AnimationTrack track{node, "rotation", times, {}};
    for (const double angle : degrees) {
        for (const float component : PitchRotation(angle))
            track.values.push_back(component);
    }
    return track;
}

// Per key time one uniform scale.
AnimationTrack ScaleTrack(int node, const std::vector<float>& times, const std::vector<float>& scales) {
    AnimationTrack track{node, "scale", times, {}};
    for (const float scale : scales)
        track.values.insert(track.values.end(), {scale, scale, scale});
    return track;
}

nlohmann::json Timeline(const char* clip, const char* wrap) {
    return {{"timeline", {{"clip", clip}, {"wrap", wrap}}}};
}

nlohmann::json Animator(const char* clip) {
    return {{"animator", {{"clips", nlohmann::json::array({clip})}}}};
}

nlohmann::json SphereCollider(double radius, Vec3 center = {}) {
    return {{"sphereCollider", {{"radius", radius}, {"center", {center.x, center.y, center.z}}}}};
}

constexpr double kConsoleDepth = 0.6;  // the console is 1 m wide and high

struct CockpitControl {
    const char* name;
    Vec3 position;
    Vec3 meshSize;
    std::array<double, 4> colour;
};

}  // namespace

// "#" station id "@" training product, with its anchors, and the four cockpit controls on its top:
// each control is a pivot whose first child carries the mesh renderer and a material of its own,
// so that highlighting one control tints no other object.
void SpaceArchiveBuilder::TrainingStation(int root) {
    const int console = Box(
        "Console$trainable#" + std::to_string(ids::kStationId) + "@" + std::to_string(ids::kTrainingProduct),
        root, {4, 0.5, 0}, {1.0, 1.0, kConsoleDepth}, marker_);
    // A child of the console in metres: it undoes the console's scale, so that what is placed
    // under it keeps its own size.
    const auto unscaled = [&](const char* name, Vec3 position) {
        Pose pose;
        pose.position = position;
        pose.scale = {1.0, 1.0, 1.0 / kConsoleDepth};
        return writer_.AddNode(name, console, pose);
    };
    // The slide panel's place above the console; the hand-held device lies on its top at the front
    // edge (-z, where the trainee stands), clear of the controls; the 3D model stands beside it at
    // the height of its top.
    unscaled(ids::kSlideAnchorNode, {0, 1.2, 0});
    unscaled(ids::kHandheldAnchorNode, {0.3, 0.5, -0.45});
    unscaled(ids::kModelAnchorNode, {-0.85, 0.5, -0.2});
    Empty("&trainingmenu", console, {0, 1.0, 0.5});
    const int trainingId = Empty("&trainingId", console);
    Empty(ids::kTrainingGuid, trainingId);

    const int panel = unscaled("CockpitPanel", {0, 0.5, 0});  // the console's top
    const CockpitControl controls[] = {
        {ids::kKnob, {-0.35, 0, -0.1}, {0.08, 0.06, 0.08}, {0.85, 0.2, 0.2, 1}},
        {ids::kSwitch, {-0.15, 0, -0.1}, {0.03, 0.1, 0.03}, {0.9, 0.75, 0.2, 1}},
        {ids::kFuelLever, {0.1, 0, -0.1}, {0.04, 0.2, 0.04}, {0.2, 0.7, 0.3, 1}},
        {ids::kThrustLever, {0.3, 0, -0.1}, {0.04, 0.2, 0.04}, {0.25, 0.35, 0.85, 1}},
    };
    for (const CockpitControl& control : controls) {
        const int pivot = Empty(control.name, panel, control.position);
        const int material = writer_.AddMaterial(control.name, -1, control.colour);
        Box(std::string(control.name) + ids::kControlMeshSuffix, pivot, {0, control.meshSize.y / 2, 0},
            control.meshSize, material);
    }
}

// The training position, the anchor of the desk's panels and the task targets: a leaf, one named
// "$Ref11" and one with children. Their sphere colliders take the taps.
void SpaceArchiveBuilder::TrainingTargets(int root) {
    Empty(ids::kTrainingPositionNode, root, {3.0, 1.6, -1.2});
    Empty(ids::kDeskPanelNode, root, {0, 1.7, -1.8});
    const int valve = Box(ids::kValveNode, root, {5, 1.0, 3}, {0.3, 0.3, 0.3}, marker_);
    writer_.SetExtras(valve, SphereCollider(0.6));
    const int startButton = Box(ids::kRef11Node, root, {3.2, 1.05, 0.6}, {0.2, 0.1, 0.2}, marker_);
    writer_.SetExtras(startButton, SphereCollider(0.6));
    const int cabinet = Empty(ids::kCabinetNode, root, {5.6, 0, -2.5});
    Box("FireCabinet_Body", cabinet, {0, 0.7, 0}, {0.5, 1.4, 0.3}, marker_);
    Box("FireCabinet_Door", cabinet, {-0.16, 0.7, 0}, {0.02, 1.3, 0.28}, wood_);
    writer_.SetExtras(cabinet, SphereCollider(0.7, {0, 0.7, 0}));
}

// The hatch step: an opening timeline (looping arrow), a closing animator on the lid, and the Touch
// answer's closing timeline (a blinking light); the Touch and the Object colliders sit side by side.
void SpaceArchiveBuilder::HatchParts(int root) {
    const int unit = Empty("HatchUnit", root, {-4, 0, 3});
    Box("Hatch_Body", unit, {0, 0.4, 0}, {0.8, 0.8, 0.6}, wood_);

    const int lid = Empty(ids::kHatchLid, unit, {0, 0.8, -0.3});
    Box("Hatch_LidPanel", lid, {0, 0.01, 0.3}, {0.8, 0.02, 0.6}, marker_);
    writer_.SetExtras(lid, Animator(ids::kLidCloseClip));
    writer_.AddAnimation(ids::kLidCloseClip, {PitchTrack(lid, {0.0f, 1.0f}, {-60.0, 0.0})});

    const int intro = Empty(ids::kHatchIntro, unit, {0, 1.2, 0});
    const int arrow = Box("Hatch_IntroArrow", intro, {0, 0, 0}, {0.1, 0.2, 0.1}, marker_);
    writer_.SetExtras(intro, Timeline(ids::kHatchIntroClip, "loop"));
    writer_.AddAnimation(
        ids::kHatchIntroClip,
        {AnimationTrack{arrow, "translation", {0.0f, 0.5f, 1.0f}, {0, 0, 0, 0, 0.15f, 0, 0, 0, 0}}});

    const int light = Empty(ids::kHatchLight, unit, {0.3, 0.85, 0.2});
    const int bulb = Box("Hatch_LightBulb", light, {0, 0.04, 0}, {0.08, 0.08, 0.08}, marker_);
    writer_.SetExtras(light, Timeline(ids::kLightBlinkClip, "hold"));
    writer_.AddAnimation(ids::kLightBlinkClip, {ScaleTrack(bulb, {0.0f, 0.3f, 0.6f}, {0.08f, 0.13f, 0.08f})});

    Empty(ids::kHatchTaskSpot, unit, {0, 1.6, 0});
    const int touch = Empty(ids::kHatchTouchCollider, unit, {-0.2, 0.85, 0.1});
    Box("Hatch_Handle", touch, {0, 0.02, 0}, {0.15, 0.04, 0.05}, marker_);
    writer_.SetExtras(touch, SphereCollider(0.12));
    const int object = Empty(ids::kHatchObjectCollider, unit, {0.05, 0.85, 0.1});
    Box("Hatch_Latch", object, {0, 0.02, 0}, {0.06, 0.04, 0.06}, wood_);
    writer_.SetExtras(object, SphereCollider(0.12));
}

// The gauge step (Gaze): a needle whose animator sweeps it and a collider over the dial.
void SpaceArchiveBuilder::GaugeParts(int root) {
    const int unit = Empty("GaugeUnit", root, {-5.85, 1.5, 0});
    Box("Gauge_Face", unit, {0, 0, 0}, {0.05, 0.4, 0.4}, wood_);
    const int needle = Empty(ids::kGaugeNeedle, unit, {0.04, 0, 0});
    Box("Gauge_NeedleBar", needle, {0, 0.08, 0}, {0.01, 0.16, 0.02}, marker_);
    writer_.SetExtras(needle, Animator(ids::kNeedleSweepClip));
    writer_.AddAnimation(ids::kNeedleSweepClip,
                         {PitchTrack(needle, {0.0f, 1.0f, 2.0f}, {-60.0, 60.0, -60.0})});
    Empty(ids::kGaugeTaskSpot, unit, {0.6, 0.4, 0});
    const int collider = Empty(ids::kGaugeCollider, unit, {0.05, 0, 0});
    writer_.SetExtras(collider, SphereCollider(0.25));
}

// The sort step: three tools, of which only the spanner is armed.
void SpaceArchiveBuilder::ToolboxParts(int root) {
    const int unit = Empty("Toolbox", root, {-1, 0, 3.2});
    Box("Toolbox_Case", unit, {0, 0.15, 0}, {0.8, 0.3, 0.4}, marker_);
    Empty(ids::kToolboxTaskSpot, unit, {0, 1.2, 0});
    double x = -0.25;
    for (const char* tool : {ids::kToolboxDone, ids::kToolboxWrong, ids::kToolboxSpanner}) {
        const int node = Empty(tool, unit, {x, 0.4, 0});
        Box(std::string(tool) + "_Mesh", node, {0, 0, 0}, {0.15, 0.05, 0.05}, wood_);
        writer_.SetExtras(node, SphereCollider(0.1));
        x += 0.25;
    }
}

// Scenario objects and look-at targets live in the real-scale model, start positions in the
// dollhouse (and, for the viewer's point, in the real-scale model too). "Power cut" has no start
// position in either model.
void SpaceArchiveBuilder::Scenarios(int root, bool dollhouse) {
    Empty(ids::kFireDrillPosition, root, {-4, 0, 0});
    Empty(ids::kEvacuationPosition, root, {-3, 0, -2.5});
    if (dollhouse)
        return;
    const int drill = Empty(ids::kFireDrillObject, root);
    const int smoke = Box("Scenerio_FireDrill_Smoke", drill, {3, 1.5, -1}, {1.5, 1.0, 1.5}, ghost_);
    writer_.SetExtras(drill, Timeline(ids::kFireDrillClip, "none"));
    writer_.AddAnimation(
        ids::kFireDrillClip,
        {AnimationTrack{
            smoke, "scale", {0.0f, 2.0f, 4.0f}, {0.3f, 0.2f, 0.3f, 1.5f, 1.0f, 1.5f, 2.0f, 1.4f, 2.0f}}});
    Empty("ScenarioLook_FireDrill", root, {3, 1.5, -1});
    const int evacuation = Empty(ids::kEvacuationObject, root);
    Box("Scenerio_Evacuation_Sign", evacuation, {-5.9, 2.2, -3}, {0.05, 0.3, 0.6}, marker_);
    const int powerCut = Empty(ids::kPowerCutObject, root);
    Box("Scenerio_PowerCut_Lamp", powerCut, {0, 2.8, 0}, {0.6, 0.05, 0.6}, ghost_);
}

}  // namespace velmora::sample
