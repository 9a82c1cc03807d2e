/*
 * Builds two small models in memory from scaled boxes and a plane. Materials come first, because
 * the meshes need the indices they return; then comes a root node with parent -1, and the parts
 * hang below it. The returned writer holds the model, and the caller saves it.
 */
#include "tools/sample-generator/SlideArchives.h"

#include "tools/sample-generator/Artwork.h"
#include "tools/sample-generator/SampleIds.h"

#include <string>

namespace velmora::sample {

namespace {

// The node's scale carries the size, so the position is the box's centre and the size its full
// extent.
int Box(GlbWriter& writer, const std::string& name, int parent, Vec3 position, Vec3 size, int material) {
    Pose pose;
    pose.position = position;
    pose.scale = size;
    return writer.AddNode(name, parent, pose, writer.BoxMesh(material));
}

}  // namespace

GlbWriter SlideArchives::ExitsModel() {
    GlbWriter writer;
    const int floor = writer.AddMaterial(
        "ExitsFloor", writer.AddTexture("ExitsFloor", FloorPlan(1).EncodeJpeg(85), "image/jpeg"),
        {1, 1, 1, 1});
    const int wall = writer.AddMaterial("ExitsWall", -1, {0.85, 0.83, 0.78, 1});
    const int sign = writer.AddMaterial("ExitSign", -1, {0.1, 0.7, 0.3, 1});
    const int meeting = writer.AddMaterial("AssemblyPoint", -1, {0.95, 0.8, 0.2, 1});
    const int door = writer.AddMaterial("StairwellDoor", -1, {0.8, 0.2, 0.2, 1});

    const int root = writer.AddNode(ids::kExitsModelRoot, -1);
    // The floor is centred at 0.01 and 0.02 thick, so it ends at 0.02, where the walls begin:
    // centre 0.07 less half of 0.1.
    Box(writer, "Exits_Floor", root, {0, 0.01, 0}, {0.6, 0.02, 0.4}, floor);
    // 0.195 is half the depth of 0.4 less half the wall's 0.01, so the outer faces end flush with
    // the floor.
    Box(writer, "Exits_WallNorth", root, {0, 0.07, 0.195}, {0.6, 0.1, 0.01}, wall);
    Box(writer, "Exits_WallSouth", root, {0, 0.07, -0.195}, {0.6, 0.1, 0.01}, wall);
    Box(writer, "Exits_WallEast", root, {0.295, 0.07, 0}, {0.01, 0.1, 0.4}, wall);
    Box(writer, "Exits_WallWest", root, {-0.295, 0.07, 0}, {0.01, 0.1, 0.4}, wall);
    // The annotation markers: the slide's buttons take their places.
    Box(writer, ids::kModelImageNode, root, {0, 0.14, 0.19}, {0.08, 0.03, 0.01}, sign);
    Box(writer, ids::kModelTextNode, root, {0.42, 0.005, -0.1}, {0.1, 0.01, 0.1}, meeting);
    // Slightly thicker than the wall and shifted inwards, so the door's inner face stands 6 mm
    // proud of it.
    Box(writer, ids::kModelVideoNode, root, {-0.29, 0.06, 0}, {0.012, 0.1, 0.06}, door);
    Pose above;
    above.position = {0, 0.35, 0};
    writer.AddNode(ids::kButtonPanelPoint, root, above);
    return writer;
}

GlbWriter SlideArchives::HandheldDevice() {
    GlbWriter writer;
    const int body = writer.AddMaterial("DeviceBody", -1, {0.12, 0.12, 0.14, 1});
    Canvas dark(64, 128, {18, 20, 28});
    dark.Border(2, {40, 44, 56});
    const int screen =
        writer.AddMaterial(ids::kDeviceScreenMaterial,
                           writer.AddTexture("DeviceScreenOff", dark.EncodePng(), "image/png"), {1, 1, 1, 1});

    const int root = writer.AddNode(ids::kDeviceRoot, -1);
    Box(writer, "Device_Body", root, {0, 0.004, 0}, {0.09, 0.008, 0.17}, body);
    Pose face;
    // The body's top is at 0.008; the half millimetre above it keeps the two surfaces from
    // flickering into each other.
    face.position = {0, 0.0085, 0};
    face.scale = {0.08, 1, 0.15};
    writer.AddNode(ids::kDeviceScreenNode, root, face, writer.PlaneMesh(screen));
    return writer;
}

}  // namespace velmora::sample
