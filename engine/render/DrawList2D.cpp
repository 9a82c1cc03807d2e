/*
 * Gathers the UI's batches from the scene's sources and hands them out by space in drawing order.
 */
#include "engine/render/DrawList2D.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {

// The reference points into the vector, so fill the batch before adding another, which may move
// them all.
DrawBatch2D& DrawList2D::AddBatch(DrawBatch2D::Space space, const Matrix4& model, int sortingOrder) {
    DrawBatch2D& batch = batches.emplace_back();
    batch.space = space;
    batch.model = model;
    batch.sortingOrder = sortingOrder;
    return batch;
}

std::size_t DrawList2D::quadCount() const {
    std::size_t count = 0;
    for (const DrawBatch2D& batch : batches)
        count += batch.quads.size();
    return count;
}

// The pointers refer to batches and stay good only until the list is cleared or added to.
std::vector<const DrawBatch2D*> DrawList2D::Ordered(DrawBatch2D::Space space) const {
    std::vector<const DrawBatch2D*> ordered;
    for (const DrawBatch2D& batch : batches) {
        if (batch.space == space)
            ordered.push_back(&batch);
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](const DrawBatch2D* a, const DrawBatch2D* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return ordered;
}

void DrawList2D::Collect(const Scene& scene) {
    Clear();
    for (DrawList2DSource* source : scene.FindObjectsOfType<DrawList2DSource>())
        source->AppendDrawList(*this);
}

}  // namespace engine
