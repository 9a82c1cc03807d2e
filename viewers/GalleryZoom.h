#pragma once

#include "engine/scene/Component.h"

namespace velmora {

// The zoom switch of the gallery's full-screen view. The project view enables it when it shows
// the full-screen panel; the viewer disables it when the view closes. It has no behaviour of its
// own until the gallery viewer is built. One per widget set, on the set's galleryZoom object.
class GalleryZoom : public engine::Component {};

}  // namespace velmora
