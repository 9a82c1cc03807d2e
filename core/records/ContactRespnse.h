#pragma once

#include <cstdint>
#include <string>

#include "core/records/SectionMediaData.h"
#include "core/records/ServiceReply.h"
#include "engine/json/Record.h"

namespace velmora {

// The texts of a contact card.
struct ContactDetails {
    std::string ContactName;
    std::string Line_1;
    std::string Line_2;
    std::string Line_3;
    std::string phoneNumber;
    std::string email;
    ENGINE_JSON_RECORD(ContactDetails, ContactName, Line_1, Line_2, Line_3, phoneNumber, email)
};

// One card of a contact section; its `TextContent` is an object, not text.
struct ContactAssetdata {
    std::int32_t ProjectID = 0;
    std::int32_t SectionObjectID = 0;
    std::string SectionObjectName;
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
    std::int32_t MediaFileID = 0;
    std::int32_t ProjectSectionID = 0;
    std::int32_t DisplayOrder = 0;
    std::int32_t SectionID = 0;
    std::string SectionName;
    std::string SectionDesc;
    std::int32_t TextDataID = 0;
    ContactDetails TextContent;
    ENGINE_JSON_RECORD(ContactAssetdata, ProjectID, SectionObjectID, SectionObjectName, MediaFileName,
                       ContentTypeID, AssetBundleTypeID, MediaFilePath, Thumbnail, CreatedOn, UpdatedOn,
                       MediaFilePropertyBag, ContentTypeName, ContentTypeDesc, MediaFileID, ProjectSectionID,
                       DisplayOrder, SectionID, SectionName, SectionDesc, TextDataID, TextContent)
};

struct ContactData : SectionMediaData<ContactAssetdata> {};

// Reply of the contact address.
struct ContactRespnse : ServiceReply<ContactData> {};

}  // namespace velmora
