#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Record.h"

namespace velmora {

// An annotation of a space as the service lists it with the space. X is a float, Y and Z are
// whole numbers, as the service declares them.
struct Annotationdata {
    std::int32_t SectionObjectID = 0;
    std::int32_t AnnotationID = 0;
    std::string AnnotationName;
    std::string TriggerType;
    std::string AnnotationType;
    float X_Coordinate = 0.0f;
    std::int32_t Y_Coordinate = 0;
    std::int32_t Z_Coordinate = 0;
    std::string CreatedOn;
    std::string UpdatedOn;
    std::int32_t MediaFileID = 0;
    std::int32_t AnnotationMediaID = 0;
    std::string MediaFileName;
    std::int32_t ContentTypeID = 0;
    std::int32_t AssetBundleTypeID = 0;
    std::string MediaFilePath;
    std::string MediaFilePropertyBag;
    std::string ContentTypeName;
    std::int32_t DisplayTemplateID = 0;
    std::string DisplayTemplateName;
    std::string DisplayTemplateDesc;
    std::int32_t TextDataID = 0;
    std::string TextContent;
    std::string Thumbnail;
    ENGINE_JSON_RECORD(Annotationdata, SectionObjectID, AnnotationID, AnnotationName, TriggerType,
                       AnnotationType, X_Coordinate, Y_Coordinate, Z_Coordinate, CreatedOn, UpdatedOn,
                       MediaFileID, AnnotationMediaID, MediaFileName, ContentTypeID, AssetBundleTypeID,
                       MediaFilePath, MediaFilePropertyBag, ContentTypeName, DisplayTemplateID,
                       DisplayTemplateName, DisplayTemplateDesc, TextDataID, TextContent, Thumbnail)
};

}  // namespace velmora
