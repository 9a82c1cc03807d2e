#pragma once

#include "engine/render/Mesh.h"

namespace engine {

// A UV sphere seen from inside, for 360-degree images and video: normals point at the centre,
// triangles face inwards, and an equirectangular image maps unmirrored to a viewer at the centre
// (the image's horizontal middle straight ahead along +Z, its right half to the viewer's right,
// its top upwards). Segment counts below 3 and 2 are raised to those.
MeshPtr CreateInsideOutSphere(float radius = 1.0f, int longitudeSegments = 64, int latitudeSegments = 32);

}  // namespace engine
