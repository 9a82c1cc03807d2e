#pragma once

#include "tools/sample-generator/Canvas.h"

namespace velmora::sample {

// Pictures of the sample content, drawn in code. The seed varies colours and shapes so that
// different items look different.
Canvas FloorPlan(int level);                              // top view of one level: tiles and room outlines
Canvas WallTexture(Rgb tint);                             // plaster with a skirting band
Canvas WoodTexture();                                     // planks for furniture
Canvas Equirectangular(int seed, int width, int height);  // a 360-degree scene that wraps around
Canvas Picture(int seed, int width, int height);          // a flat picture: sky, hills, sun
Canvas Portrait(int seed, int size);                      // a head-and-shoulders silhouette
Canvas Slide(int seed, int width, int height);            // a slide: title bar and bullet blocks
Canvas VideoFrame(int seed, int frame, int width, int height);  // a moving ball over a picture
// An aerial view: terrain coloured by height, a street grid and a fine grain, so that even a large
// one does not compress to almost nothing.
Canvas AerialView(int seed, int size);

}  // namespace velmora::sample
