#pragma once

#include <cstdint>
#include <string>

#include "core/records/ServiceReply.h"
#include "engine/json/Record.h"

namespace velmora {

// One section object as the section-object-details address describes it.
struct SectionObjectData {
    std::int32_t SectionObjectID = 0;
    std::string SectionObjectName;
    std::int32_t SectionObjectSourceID = 0;
    std::string SectionObjectSourceType;
    std::int32_t SectionObjectStatus = 0;
    std::string Thumbnail;
    std::int32_t DisplayOrder = 0;
    std::int32_t SectionGroupID = 0;
    float PlayStartTime = 0.0f;
    std::string Location;
    std::string CreatedOn;
    std::string UpdatedOn;
    std::string NodeWorldLocation;
    std::int32_t MediaFileID = 0;
    std::string MediaFileName;
    std::string MediaFileDesc;
    std::int32_t ContentTypeID = 0;
    std::string MediaFilePath;
    std::string MediaFileSize;
    std::int32_t DollHouseModelScale = 0;
    std::int32_t SourceID = 0;
    std::string SourceType;
    std::string MediaFilePropertyBag;
    std::int32_t MediaFileAssetBundleID = 0;
    std::int32_t PlatformID = 0;
    std::string AssetBundleURL;
    std::int32_t EngineVersionID = 0;
    std::int32_t BuildTypeID = 0;
    std::int32_t TextDataID = 0;
    std::string TextContent;
    ENGINE_JSON_RECORD(SectionObjectData, SectionObjectID, SectionObjectName, SectionObjectSourceID,
                       SectionObjectSourceType, SectionObjectStatus, Thumbnail, DisplayOrder, SectionGroupID,
                       PlayStartTime, Location, CreatedOn, UpdatedOn, NodeWorldLocation, MediaFileID,
                       MediaFileName, MediaFileDesc, ContentTypeID, MediaFilePath, MediaFileSize,
                       DollHouseModelScale, SourceID, SourceType, MediaFilePropertyBag,
                       MediaFileAssetBundleID, PlatformID, AssetBundleURL, EngineVersionID, BuildTypeID,
                       TextDataID, TextContent)
};

// Reply of the section-object-details address.
struct SectionObjectResponse : ServiceReply<SectionObjectData> {};

}  // namespace velmora
