#pragma once

#include "tools/sample-generator/GlbWriter.h"

#include <string>

namespace velmora::sample {

// Builds the content archives of the sample spaces: each holds the templates "Dollhouse" and
// "Realscale" (root nodes) that follow the node-name conventions of downloaded space models.
class SpaceArchiveBuilder {
public:
    // Two floors under "AllLevels", interactables of each kind, hover and space annotations,
    // panorama hotspots, anchors and references, a training station and a scenario object.
    static GlbWriter HarbourOffice();
    // One "Floor" node, an interactable, annotations and an "InitialPosition" anchor.
    static GlbWriter MeetingPod();
    // A catalogue object's archive: one root node with a mesh.
    static GlbWriter CatalogueObject(const std::string& name, bool lamp);
    // The benchmarks' large space (about 80 MB): "Dollhouse" and "Realscale", each a wall of panels
    // that show the same 18 pictures of 2048 and 4096 pixels square, PNG and JPEG.
    static GlbWriter LargeSpace();

private:
    explicit SpaceArchiveBuilder(GlbWriter& writer);

    void OfficeModel(bool dollhouse);
    void OfficeLevel(int parent, int level, bool dollhouse);
    void MeetingRoomDoor(int parent);
    void PodModel(bool dollhouse);
    // Training parts of the office's real-scale model (SpaceArchiveBuilderTraining.cpp).
    void TrainingStation(int root);
    void TrainingTargets(int root);
    void HatchParts(int root);
    void GaugeParts(int root);
    void ToolboxParts(int root);
    void Scenarios(int root, bool dollhouse);
    // The console tour's stops and annotation parts (SpaceArchiveBuilderTour.cpp).
    void TourParts(int root, bool dollhouse);
    void Walls(int parent, double width, double depth, double height);
    int Box(const std::string& name, int parent, Vec3 position, Vec3 size, int material);
    int Empty(const std::string& name, int parent, Vec3 position = {});

    GlbWriter& writer_;
    int wall_;
    int wood_;
    int marker_;
    int ghost_;
    int floorPlans_[3];
};

}  // namespace velmora::sample
