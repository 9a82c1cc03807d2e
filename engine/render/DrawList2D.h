#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

class Scene;

// One textured, tinted rectangle of UI. Coordinates are in the batch's canvas space; for a
// screen-space batch with the identity model matrix that is screen pixels with the origin at
// the bottom left.
struct DrawQuad2D {
    Rect rect;
    // Texture coordinates of rect's corners: (0,0) is the image's bottom left, (1,1) its top right.
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    TexturePtr texture;  // null draws plain white (then tinted by color)
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // When clipped, only the part of the quad inside clipRect (canvas space, like rect) is drawn.
    bool clipped = false;
    Rect clipRect;
};

// A run of quads sharing one canvas transform. Quads are drawn in list order, later ones on top,
// alpha-blended, without writing depth.
struct DrawBatch2D {
    enum class Space {
        Screen,  // drawn over everything after all cameras; model maps canvas space to screen pixels
        World,   // drawn by every camera after its scene, depth-tested; model maps canvas space to world
    };

    Space space = Space::Screen;
    Matrix4 model{1.0f};
    int sortingOrder = 0;  // batches of one space are drawn by ascending order, ties in list order
    std::vector<DrawQuad2D> quads;
};

// The UI's draw data for one frame. The renderer clears it, lets every active, enabled
// DrawList2DSource in the scene append to it, then draws the world-space batches with each
// camera and the screen-space batches on top. An element that needs its own transform (a
// rotated image, say) goes in a batch of its own.
struct DrawList2D {
    std::vector<DrawBatch2D> batches;

    void Clear() { batches.clear(); }
    DrawBatch2D& AddBatch(DrawBatch2D::Space space, const Matrix4& model = Matrix4{1.0f},
                          int sortingOrder = 0);
    std::size_t quadCount() const;
    // The batches of one space in drawing order.
    std::vector<const DrawBatch2D*> Ordered(DrawBatch2D::Space space) const;
    // Clears the list and fills it from the scene's active, enabled sources, in creation order.
    void Collect(const Scene& scene);
};

// Implemented by components that draw UI (canvases): appends this frame's batches. Not a
// component itself, so a component class adds it as a second base.
class DrawList2DSource {
public:
    virtual ~DrawList2DSource() = default;
    virtual void AppendDrawList(DrawList2D& list) = 0;
};

}  // namespace engine
