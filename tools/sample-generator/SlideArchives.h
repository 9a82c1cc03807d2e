#pragma once

#include "tools/sample-generator/GlbWriter.h"

namespace velmora::sample {

// The content archives of the mixed-media slides. Each has one root node (its only asset).
class SlideArchives {
public:
    // A small model of the office's exits (about 0.6 m wide, standing on its origin): a marker node
    // for each model annotation, named by the annotation, and a "ButtonPanelPoint" above it.
    static GlbWriter ExitsModel();
    // A hand-held device lying screen up: a body and a screen node whose name contains "screen",
    // with a material of its own (white base colour, so a slide image put on it shows unchanged).
    static GlbWriter HandheldDevice();
};

}  // namespace velmora::sample
