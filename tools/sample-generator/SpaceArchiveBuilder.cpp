/*
 * Writes the sample models into a GlbWriter as trees of named nodes, largely boxes and empty
 * anchors. Each static function fills a fresh writer and returns it; for the office and the pod, a
 * short-lived builder registers the shared materials in its constructor, then adds the dollhouse
 * tree and the real-scale tree to the same writer. Nodes, meshes and materials are linked by the
 * integers the writer hands back, so a parent must be added before its children and a material
 * before the boxes that use it.
 */
#include "tools/sample-generator/SpaceArchiveBuilder.h"

#include "tools/sample-generator/Artwork.h"
#include "tools/sample-generator/SampleIds.h"

#include <future>
#include <nlohmann/json.hpp>
#include <vector>

namespace velmora::sample {

namespace {

// Distance from one level's slab centre to the next, in metres: level 1 lies at y = 0 and level 2
// at y = 3.
constexpr double kStorey = 3.0;
constexpr double kOfficeWidth = 12.0;
constexpr double kOfficeDepth = 8.0;
constexpr double kDoorWidth = 0.9;

// The MIME type must match the encoder, so each helper fixes the two together. The returned index
// goes straight into AddMaterial.
int JpegTexture(GlbWriter& writer, const std::string& name, const Canvas& canvas) {
    return writer.AddTexture(name, canvas.EncodeJpeg(85), "image/jpeg");
}

int PngTexture(GlbWriter& writer, const std::string& name, const Canvas& canvas) {
    return writer.AddTexture(name, canvas.EncodePng(), "image/png");
}

// One picture of the large space: its side in pixels and its format. LargeSpace reads the flag
// twice, once to choose the encoder and once for the MIME type.
struct LargePicture {
    int size;
    bool png;
};

// About 80 MB in all; a 4096-pixel PNG takes the longest to decode.
constexpr LargePicture kLargePictures[] = {
    {4096, true},  {4096, true},  {4096, true},  {4096, false}, {4096, false}, {4096, false},
    {2048, true},  {2048, true},  {2048, true},  {2048, false}, {2048, false}, {2048, false},
    {2048, false}, {2048, false}, {2048, false}, {2048, false}, {2048, false}, {2048, false},
};

}  // namespace

// Registers every material once, so the dollhouse and the real-scale model share them and the
// pictures are not embedded twice. A texture index of -1 gives a plain colour. The floor plans are
// indexed by level: OfficeLevel takes 1 and 2, PodModel takes 0, and a further level would need a
// larger array.
SpaceArchiveBuilder::SpaceArchiveBuilder(GlbWriter& writer)
    : writer_(writer),
      wall_(writer.AddMaterial("Wall", JpegTexture(writer, "Wall", WallTexture({214, 208, 196})),
                               {1, 1, 1, 1})),
      wood_(writer.AddMaterial("Wood", JpegTexture(writer, "Wood", WoodTexture()), {1, 1, 1, 1})),
      marker_(writer.AddMaterial("Marker", -1, {0.1, 0.6, 0.9, 1})),
      ghost_(writer.AddMaterial("LowRes", -1, {0.8, 0.8, 0.85, 0.35})),
      floorPlans_{
          writer.AddMaterial("FloorPlan", PngTexture(writer, "FloorPlan", FloorPlan(0)), {1, 1, 1, 1}),
          writer.AddMaterial("Floor1Plan", PngTexture(writer, "Floor1Plan", FloorPlan(1)), {1, 1, 1, 1}),
          writer.AddMaterial("Floor2Plan", PngTexture(writer, "Floor2Plan", FloorPlan(2)), {1, 1, 1, 1})} {}

// The size becomes the node's scale, so anything parented to a box inherits it: child positions
// and sizes are then fractions of the box, not metres. Use an Empty as the parent where children
// need metric sizes.
int SpaceArchiveBuilder::Box(const std::string& name, int parent, Vec3 position, Vec3 size, int material) {
    Pose pose;
    pose.position = position;
    pose.scale = size;
    return writer_.AddNode(name, parent, pose, writer_.BoxMesh(material));
}

int SpaceArchiveBuilder::Empty(const std::string& name, int parent, Vec3 position) {
    Pose pose;
    pose.position = position;
    return writer_.AddNode(name, parent, pose);
}

// Walls are centred on the edges of the area and rise from the parent's y = 0. North is +z and
// east is +x; with a width of 12 the east wall spans x = 5.925 to 6.075.
void SpaceArchiveBuilder::Walls(int parent, double width, double depth, double height) {
    const double t = 0.15;
    Box("WallNorth", parent, {0, height / 2, depth / 2}, {width, height, t}, wall_);
    Box("WallSouth", parent, {0, height / 2, -depth / 2}, {width, height, t}, wall_);
    Box("WallEast", parent, {width / 2, height / 2, 0}, {t, height, depth}, wall_);
    Box("WallWest", parent, {-width / 2, height / 2, 0}, {t, height, depth}, wall_);
}

// A level node named "Floor#n" whose own mesh (the slab) carries the floor plan that the floor
// button shows; its children are the full-resolution level and the low-resolution stand-ins. No
// name below a level contains "Floor", so only the level nodes count as levels.
void SpaceArchiveBuilder::OfficeLevel(int parent, int level, bool dollhouse) {
    Pose slab;
    slab.position = {0, (level - 1) * kStorey, 0};
    slab.scale = {kOfficeWidth, 0.1, kOfficeDepth};
    const std::string prefix = "Level" + std::to_string(level);
    const int node =
        writer_.AddNode("Floor#" + std::to_string(level), parent, slab, writer_.BoxMesh(floorPlans_[level]));

    // Children sit in the slab's scaled frame; undo the scale so that they keep metric sizes.
    Pose unscale;
    // The inverse of the slab's scale, factor by factor: 12, 0.1 and 8 become 1/12, 10 and 1/8. It
    // must follow any change to the slab's thickness or the office's size.
    unscale.scale = {1.0 / kOfficeWidth, 10.0, 1.0 / kOfficeDepth};
    const int active = writer_.AddNode(prefix + "_Active", node, unscale);
    // The walls reach the ceiling's underside, so no gap shows between them.
    Walls(active, kOfficeWidth, kOfficeDepth, kStorey - 0.125);
    Box(prefix + "_Desk", active, {-3, 0.4, 2}, {2.0, 0.8, 0.9}, wood_);
    Box(prefix + "_Partition", active, {1.5, 1.2, 0}, {0.1, 2.4, 4.0}, wall_);
    // Left out of the dollhouse, where a ceiling would hide the rooms from above.
    if (!dollhouse) {
        Box(prefix + "_Ceiling", active, {0, kStorey - 0.1, 0}, {kOfficeWidth, 0.05, kOfficeDepth}, wall_);
    }
    const int above = writer_.AddNode(prefix + "_InactiveAbove", node, unscale);
    Box(prefix + "_AboveShell", above, {0, 0.05, 0}, {kOfficeWidth, 0.1, kOfficeDepth}, ghost_);
    const int below = writer_.AddNode(prefix + "_InactiveBelow", node, unscale);
    Box(prefix + "_BelowShell", below, {0, 1.4, 0}, {kOfficeWidth, 2.8, kOfficeDepth}, ghost_);
}

// Builds one of the two office trees. The dollhouse branch returns early, so parts shared by both
// models must be added before it or, like Scenarios and TourParts, called in both branches.
// Animation clips are added only on the real-scale path, which keeps each clip name single in the
// archive.
void SpaceArchiveBuilder::OfficeModel(bool dollhouse) {
    const int root = writer_.AddNode(dollhouse ? "Dollhouse" : "Realscale", -1);
    const int levels = writer_.AddNode("AllLevels", root);
    OfficeLevel(levels, 1, dollhouse);
    OfficeLevel(levels, 2, dollhouse);

    // Start points stand at least 2 m in front of a wall: the free-look camera stands 1.8 m behind
    // the viewer's point.
    Empty("DefaultMeeplePosition", root, {-4.5, 0, -1.5});

    // Interactables: the dollhouse twin carries the real-scale name up to its "@".
    const int furniture = Empty("Furniture", root);
    Box(dollhouse ? "Chair$Interactable#1" : "Chair$Interactable#1@Chairs", furniture, {-3, 0.45, 1},
        {0.5, 0.9, 0.5}, wood_);
    Box(dollhouse ? "Sofa$FloorInteractable#2" : "Sofa$FloorInteractable#2@Sofas", furniture, {3, 0.4, 2.5},
        {2.0, 0.8, 0.9}, wood_);
    // Stands on level 1's desk: the desk's top is at 0.4 + 0.4 = 0.8, and the lamp, 0.4 high and
    // centred at 1.0, starts there.
    Box("Lamp$TableInteractable#3", furniture, {-3.5, 1.0, 2}, {0.2, 0.4, 0.2}, marker_);

    if (dollhouse) {
        Empty("DefaultMeeple3DMode", root, {-4.5, 0, -1.5});
        Box("Lobby$panorama#" + std::to_string(ids::kLobbyHotspot), root, {-4, 1.2, -3}, {0.3, 0.3, 0.05},
            marker_);
        Box("Terrace$panorama#" + std::to_string(ids::kTerraceHotspot), root, {4, kStorey + 1.2, -3},
            {0.3, 0.3, 0.05}, marker_);
        // Space annotation: the clicked object with its two looks, and the target with its mounts.
        const int kiosk = Box("InfoKiosk", root, {0, 0.6, -3}, {0.6, 1.2, 0.4}, marker_);
        Empty("InfoKiosk_Normal", kiosk);
        Empty("InfoKiosk_Dimmed", kiosk);
        // A sibling of the kiosk rather than its child, so the kiosk's scale does not distort the
        // mount's offset or the model's size.
        const int target = Empty("InfoKiosk_Target", root, {0, 1.5, -3});
        Empty("UImount", target, {0, 0.5, 0});
        Box("AnnotationModel", target, {0, 0, 0}, {0.3, 0.3, 0.3}, wood_);
        // Flush with the south wall: the wall's inner face is at z = -4 + 0.075 = -3.925, and the
        // board's back at -3.9 - 0.025 is the same.
        Box("NoticeBoard", root, {-2, 1.4, -3.9}, {0.8, 0.6, 0.05}, marker_);
        Scenarios(root, true);
        TourParts(root, true);
        return;
    }

    // Hover annotations with sub-annotations.
    const int desk = Box("Reception Desk$Annotation@Up", root, {0, 0.55, -2.5}, {2.4, 1.1, 0.8}, wood_);
    Box("Drawer$SubAnnotation", desk, {0.3, -0.2, 0.4}, {0.3, 0.2, 0.1}, marker_);
    // Measured in fractions of the desk: y = 0.6 * 1.1 = 0.66 m above its centre, and half the
    // monitor's height is 0.11 m, so it rests on the desk's top at 0.55 m.
    Box("Monitor$SubAnnotation", desk, {-0.2, 0.6, 0}, {0.25, 0.2, 0.05}, marker_);
    Box("Plant$Annotation@Left", root, {5.2, 0.5, -3.2}, {0.4, 1.0, 0.4}, marker_);
    // Real-scale space annotation.
    Box("ReceptionSign", root, {0, 2.2, -3.9}, {1.2, 0.4, 0.05}, marker_);
    const int signTarget = Empty("ReceptionSign_Target", root, {0, 2.2, -3.7});
    Empty("UImount", signTarget, {0, 0.4, 0});
    MeetingRoomDoor(root);
    // Hidden in mixed reality, anchors, references and the auto-start marker.
    Box("CeilingGrid$mrhidden", root, {0, kStorey - 0.05, 0}, {kOfficeWidth, 0.02, kOfficeDepth}, ghost_);
    Empty("PanelSpot$position#1", root, {-2, 1.5, -1});
    Empty("PanelSpot$position#2", root, {2, kStorey + 1.5, -1});
    Empty(std::string("WelcomePanel$") + ids::kWelcomePanelRef, root, {-1, 1.6, -2});
    Empty("AutoStart$AutoStartTraining#" + std::to_string(ids::kRolePlaySection), root);
    TrainingStation(root);
    TrainingTargets(root);
    HatchParts(root);
    GaugeParts(root);
    ToolboxParts(root);
    Scenarios(root, false);
    TourParts(root, false);
}

// Real-scale annotation without texts or target: the door at the end of the partition, whose
// leaf (hinged at the partition) carries an animator that swings it open. The clicked object sits
// at the door's middle, where its generated collider is centred.
void SpaceArchiveBuilder::MeetingRoomDoor(int parent) {
    // The partition ends at z = 2. The hinge comes to 2.5 - 0.45 = 2.05, and the panel, 0.88 m
    // wide, fills z = 2.06 to 2.94.
    const int door = Empty("MeetingRoomDoor", parent, {1.5, 1.0, 2.5});
    const int leaf = Empty("MeetingRoomDoor_Leaf", door, {0, 0, -kDoorWidth / 2});
    Box("MeetingRoomDoor_Panel", leaf, {0, 0, kDoorWidth / 2}, {0.05, 2.0, kDoorWidth - 0.02}, marker_);
    // The clip name here must equal the one passed to AddAnimation below.
    writer_.SetExtras(leaf, {{"animator", {{"clips", nlohmann::json::array({"DoorOpen"})}}}});

    // Eased: most of the turn in the first half second.
    AnimationTrack swing{leaf, "rotation", {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}, {}};
    // One angle per key time, four quaternion components each: 5 keys give 20 floats. Adding a
    // time without an angle would break the track.
    for (const double degrees : {0.0, 40.0, 68.0, 84.0, 90.0}) {
        for (const double component : GlbWriter::YawRotation(degrees))
            swing.values.push_back(static_cast<float>(component));
    }
    writer_.AddAnimation("DoorOpen", {swing});
}

void SpaceArchiveBuilder::PodModel(bool dollhouse) {
    const int root = writer_.AddNode(dollhouse ? "Dollhouse" : "Realscale", -1);
    // Sunk by half its thickness, so the floor's surface is at y = 0. The size sits on this node
    // alone; the walls and furniture hang elsewhere and need no unscaling.
    Box("Floor", root, {0, -0.05, 0}, {6, 0.1, 5}, floorPlans_[0]);
    const int walls = Empty("Walls", root);
    Walls(walls, 6, 5, 2.8);
    Empty("DefaultMeeplePosition", root, {-1.5, 0, -0.4});
    Empty("EntranceMeeple", root, {0, 0, -0.4});
    Box(dollhouse ? "Table$Interactable#1" : "Table$Interactable#1@Tables", root, {0, 0.37, 0.5},
        {1.8, 0.75, 0.9}, wood_);
    if (dollhouse) {
        Empty("DefaultMeeple3DMode", root, {0, 0, -0.4});
        Box("Whiteboard", root, {0, 1.4, 2.4}, {1.6, 1.0, 0.05}, marker_);
        const int target = Empty("Whiteboard_Target", root, {0, 2.1, 2.3});
        Empty("UImount", target, {0, 0.3, 0});
        Box("AnnotationModel", target, {0, 0, 0}, {0.3, 0.2, 0.05}, marker_);
        return;
    }
    Box("Notes$Annotation@Right", root, {0.4, 0.77, 0.5}, {0.3, 0.02, 0.2}, marker_);
    Box("Screen$Ref_Screen", root, {2.9, 1.5, 0}, {0.05, 0.9, 1.6}, marker_);
    Empty("PanelSpot$position#1", root, {-1, 1.5, 1});
}

GlbWriter SpaceArchiveBuilder::HarbourOffice() {
    GlbWriter writer;
    SpaceArchiveBuilder builder(writer);
    builder.OfficeModel(true);
    builder.OfficeModel(false);
    return writer;
}

GlbWriter SpaceArchiveBuilder::MeetingPod() {
    GlbWriter writer;
    SpaceArchiveBuilder builder(writer);
    builder.PodModel(true);
    builder.PodModel(false);
    return writer;
}

// Creates no builder, so the archive holds just the wood material and not the walls' or floor
// plans' textures.
GlbWriter SpaceArchiveBuilder::CatalogueObject(const std::string& name, bool lamp) {
    GlbWriter writer;
    const int wood = writer.AddMaterial("Wood", JpegTexture(writer, "Wood", WoodTexture()), {1, 1, 1, 1});
    const int root = writer.AddNode(name, -1);
    Pose body;
    // Half the body's height (0.5 for a lamp, otherwise 0.9), so that it stands on the root's y =
    // 0.
    body.position = {0, lamp ? 0.25 : 0.45, 0};
    body.scale = lamp ? Vec3{0.15, 0.5, 0.15} : Vec3{0.8, 0.9, 0.8};
    writer.AddNode(name + "_Body", root, body, writer.BoxMesh(wood));
    return writer;
}

GlbWriter SpaceArchiveBuilder::LargeSpace() {
    // Drawing and encoding take seconds a picture: each has its own thread.
    std::vector<std::future<std::vector<std::uint8_t>>> encoded;
    for (std::size_t i = 0; i < std::size(kLargePictures); ++i) {
        // The index is captured by value because the loop moves on while the thread runs. Without
        // the async launch policy the work could be deferred until get() and run one picture at a
        // time.
        encoded.push_back(std::async(std::launch::async, [i] {
            const LargePicture& picture = kLargePictures[i];
            const Canvas canvas = AerialView(static_cast<int>(i), picture.size);
            return picture.png ? canvas.EncodePng() : canvas.EncodeJpeg(85);
        }));
    }
    GlbWriter writer;
    std::vector<int> materials;
    // Only this thread touches the writer. Collecting in index order keeps names, formats and
    // pictures matched whichever thread finishes first; get() waits, rethrows a failed encoding
    // and may be called once per future.
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const std::string name = "Aerial" + std::to_string(i + 1);
        const int texture =
            writer.AddTexture(name, encoded[i].get(), kLargePictures[i].png ? "image/png" : "image/jpeg");
        materials.push_back(writer.AddMaterial(name, texture, {1, 1, 1, 1}));
    }
    for (const char* model : {"Dollhouse", "Realscale"}) {
        const int root = writer.AddNode(model, -1);
        for (std::size_t i = 0; i < materials.size(); ++i) {
            Pose pose;
            // Six panels to a row, by integer division: i = 7 lands at x = 2, y = 2. Panels 1.9
            // wide on a 2.0 pitch leave a gap of 0.1.
            pose.position = {static_cast<double>(i % 6) * 2.0, static_cast<double>(i / 6) * 2.0, 0};
            pose.scale = {1.9, 1.9, 0.05};
            writer.AddNode("Panel" + std::to_string(i + 1), root, pose, writer.BoxMesh(materials[i]));
        }
    }
    return writer;
}

}  // namespace velmora::sample
