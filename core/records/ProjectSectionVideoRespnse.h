#pragma once

#include <cstdint>
#include <string>

#include "core/records/SectionMediaData.h"
#include "core/records/ServiceReply.h"
#include "engine/json/Record.h"

namespace velmora {

// One video of a video or 360-video section; both kinds carry the same keys.
struct VideoMediaData {
    std::int32_t ProjectID = 0;
    std::int32_t SectionObjectID = 0;
    std::int32_t MediaFileID = 0;
    std::string MediaFileName;
    std::int32_t ContentTypeID = 0;
    std::int32_t AssetBundleTypeID = 0;
    std::string MediaFilePath;
    std::string Thumbnail;
    std::string CreatedOn;
    std::string UpdatedOn;
    std::string MediaFilePropertyBag;
    std::string ContentTypeName;
    std::string ContentTypeDesc;
    std::int32_t ProjectSectionID = 0;
    std::int32_t DisplayOrder = 0;
    std::int32_t SectionID = 0;
    std::string SectionName;
    std::string SectionDesc;
    std::int32_t TextDataID = 0;
    std::string TextContent;
    ENGINE_JSON_RECORD(VideoMediaData, ProjectID, SectionObjectID, MediaFileID, MediaFileName, ContentTypeID,
                       AssetBundleTypeID, MediaFilePath, Thumbnail, CreatedOn, UpdatedOn,
                       MediaFilePropertyBag, ContentTypeName, ContentTypeDesc, ProjectSectionID, DisplayOrder,
                       SectionID, SectionName, SectionDesc, TextDataID, TextContent)
};

struct VideoAssetdata : VideoMediaData {};
struct Video360AssetData : VideoMediaData {};

struct VideoData : SectionMediaData<VideoAssetdata> {};
struct Video360Data : SectionMediaData<Video360AssetData> {};

// Reply of the video address read as a video section.
struct ProjectSectionVideoRespnse : ServiceReply<VideoData> {};
// The same address read as a 360-video section.
struct ProjectSectionVideo360Response : ServiceReply<Video360Data> {};

}  // namespace velmora
