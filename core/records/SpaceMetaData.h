#pragma once

#include <string>
#include <vector>

#include "core/records/MetaData.h"
#include "engine/json/Record.h"
#include "engine/math/Math.h"
#include "training/records/ExperienceAssetData.h"
#include "training/records/Scenario.h"
#include "viewers/annotations/Annotation.h"
#include "viewers/walkthrough/Panorama.h"

namespace velmora {

// The settings of one 3D space: the property bag of a space and the metadata of a project floor.
struct SpaceMetaData : MetaData {
    bool IsRealscaleDisabled = false;
    bool IsDollHouseDisabled = false;
    bool IsDollHouseDisabledARMode = false;
    bool OverrideDollhouseHeight = false;
    float DollhouseHeight = 0.0f;
    float DollhouseSize = 0.0f;
    float OverrideTableTopRingLocalScale = 0.0f;
    bool OverrideDollhouseScaleFactor = false;
    float DollhouseScaleFactor = 0.0f;
    float OverrideDollhouseLocalScale = 0.0f;
    bool MeepleDisabled = false;
    bool DisableTableRing = false;
    bool IsCameraLookStraight = false;
    bool IsAnnotationUIBillboardDisabled = false;
    float AnnotationUIScale = 0.0f;
    float AnnotationColliderScale = 0.0f;
    float ObjectTapAndHoldTime = 0.0f;
    std::vector<Scenario> Scenarios;
    engine::Vector2 InitialPanorama{0.0f, 0.0f};
    std::vector<Panorama> Panoramas;
    bool IsDollhouseAnnotationUIWorldSpace = false;
    std::vector<Annotation> DollhouseAnnotations;
    std::vector<Annotation> RealscaleAnnotations;
    std::string InitialPosition;
    float cameraNonARHeight = 0.0f;
    float orbitModeFOV = 0.0f;
    std::vector<velmora::ExperienceAssetData> ExperienceAssetData;
    ENGINE_JSON_RECORD_DERIVED(SpaceMetaData, MetaData, IsRealscaleDisabled, IsDollHouseDisabled,
                               IsDollHouseDisabledARMode, OverrideDollhouseHeight, DollhouseHeight,
                               DollhouseSize, OverrideTableTopRingLocalScale, OverrideDollhouseScaleFactor,
                               DollhouseScaleFactor, OverrideDollhouseLocalScale, MeepleDisabled,
                               DisableTableRing, IsCameraLookStraight, IsAnnotationUIBillboardDisabled,
                               AnnotationUIScale, AnnotationColliderScale, ObjectTapAndHoldTime, Scenarios,
                               InitialPanorama, Panoramas, IsDollhouseAnnotationUIWorldSpace,
                               DollhouseAnnotations, RealscaleAnnotations, InitialPosition, cameraNonARHeight,
                               orbitModeFOV, ExperienceAssetData)
};

}  // namespace velmora
