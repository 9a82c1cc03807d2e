#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/records/Annotationdata.h"
#include "core/records/SpaceMetaData.h"
#include "engine/json/Record.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class ContentArchive;
}  // namespace engine

namespace velmora {

// One 3D space of a space section, as the 3D-space reply lists it in `assetdata`.
struct SpaceAssetData {
    std::int32_t ProjectSectionID = 0;
    std::int32_t ProjectID = 0;
    std::int32_t SectionObjectID = 0;  // the space's id
    std::string SectionObjectName;     // the space's display name
    std::string SectionObjectSourceType;
    std::string Thumbnail;
    std::int32_t DisplayOrder = 0;
    std::string MarkerID;
    std::int32_t SectionGroupID = 0;  // 1 or more: the space whose archive holds this one
    float PlayStartTime = 0.0f;
    std::string ObjectCreatedOn;
    std::string ObjectUpdatedOn;  // versions the space's archive
    std::int32_t MediaFileID = 0;
    std::int32_t ContentTypeID = 0;
    std::string SourceType;
    SpaceMetaData MediaFilePropertyBag;
    std::string CreatedOn;
    std::string UpdatedOn;
    std::string MediaFilePath;  // archive path under the storage address
    std::int32_t PlatformID = 0;
    std::int32_t EngineVersionID = 0;
    std::int32_t BuildTypeID = 0;
    std::vector<Annotationdata> annotationData;
    // Run time, not JSON: the loaded model roots, their meeple anchors and the loaded archive.
    engine::Ref<engine::SceneObject> _dollHouseModel;
    engine::Ref<engine::SceneObject> _realscaleHouseModel;
    engine::Ref<engine::SceneObject> _dollHouseMeeple;
    engine::Ref<engine::SceneObject> _realscaleHouseMeeple;
    std::shared_ptr<engine::ContentArchive> Archive;

    std::int32_t Id() const { return SectionObjectID; }
    const std::string& Name() const { return SectionObjectName; }
    engine::SceneObject* DollHouseModelGO() const { return _dollHouseModel.Get(); }
    engine::SceneObject* RealscaleHouseModelGO() const { return _realscaleHouseModel.Get(); }
    engine::SceneObject* DollHouseModelMeeple() const { return _dollHouseMeeple.Get(); }
    engine::SceneObject* RealscaleHouseModelMeeple() const { return _realscaleHouseMeeple.Get(); }

    ENGINE_JSON_RECORD(SpaceAssetData, ProjectSectionID, ProjectID, SectionObjectID, SectionObjectName,
                       SectionObjectSourceType, Thumbnail, DisplayOrder, MarkerID, SectionGroupID,
                       PlayStartTime, ObjectCreatedOn, ObjectUpdatedOn, MediaFileID, ContentTypeID,
                       SourceType, MediaFilePropertyBag, CreatedOn, UpdatedOn, MediaFilePath, PlatformID,
                       EngineVersionID, BuildTypeID, annotationData)
};

}  // namespace velmora
