#pragma once

#include "core/records/MetaData.h"
#include "engine/json/Record.h"

namespace velmora {

// Project-wide settings of a project-details reply.
struct ProjectMetaData : MetaData {
    bool HideSpaceLabel = false;
    bool HideDollhouseMap = false;
    bool UseSpatialAnchoring = false;
    float ImageMarkerSize = 0.0f;
    bool HideDollhouse = false;
    bool UseVivox = false;
    ENGINE_JSON_RECORD_DERIVED(ProjectMetaData, MetaData, HideSpaceLabel, HideDollhouseMap,
                               UseSpatialAnchoring, ImageMarkerSize, HideDollhouse, UseVivox)
};

}  // namespace velmora
