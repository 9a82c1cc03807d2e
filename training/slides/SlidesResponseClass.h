#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Record.h"

namespace velmora {

// Holder of the mixed-media (slides) reply of a training section; the reply body is read as
// `Response` itself. Field names are the reply's keys, spelled as the service spells them; a
// missing key leaves the default.
struct SlidesResponseClass {
    // One annotation of a slide: a hotspot on the slide panel or a model annotation of a 3D model.
    struct Annotation {
        std::int32_t AnnotationID = 0;
        std::string AnnotationName;  // node of the 3D model the model annotation sits at
        std::string BehaviorType;    // "LinkSO" or "Info"; anything else is inert
        std::string TriggerType;
        std::string DisplayTemplateName;
        std::int32_t DisplayTemplateID = 0;  // on the panel: 1 image, 2 text, 3 video
        float X_Coordinate = 0.0f;           // native pixels to the right
        float Y_Coordinate = 0.0f;           // native pixels downwards
        std::string Size;                    // JSON text {"Width", "Height"}, native pixels
        std::int32_t SectionObjectLinkID = 0;
        std::string UpdatedOn;
        std::int32_t SOMediaFileID = 0;
        std::string MediaFileDesc;
        std::int32_t MediaFileID = 0;
        std::string MediaFilePath;
        std::int32_t MediaFileAssetBundleID = 0;
        std::string AssetBundleURL;
        std::int32_t PlatformID = 0;
        std::int32_t DisplayTemplateCategory = 0;  // of a model annotation: 1 image, 2 text, 3 video
        std::string TextContent;
        ENGINE_JSON_RECORD(Annotation, AnnotationID, AnnotationName, BehaviorType, TriggerType,
                           DisplayTemplateName, DisplayTemplateID, X_Coordinate, Y_Coordinate, Size,
                           SectionObjectLinkID, UpdatedOn, SOMediaFileID, MediaFileDesc, MediaFileID,
                           MediaFilePath, MediaFileAssetBundleID, AssetBundleURL, PlatformID,
                           DisplayTemplateCategory, TextContent)
    };

    // One slide; its index in the reply's list is its page.
    struct Data {
        std::int32_t SectionObjectID = 0;
        std::string SectionObjectName;
        std::int32_t DisplayOrder = 0;
        std::int32_t SectionObjectSourceID = 0;
        std::string Thumbnail;
        std::int32_t SODTRoleID = 0;
        std::string RoleName;
        std::int32_t MediaFileID = 0;
        std::string MediaFilePath;
        std::string MediaFileName;
        std::int32_t ContentTypeID = 0;  // 1 or 7: fetched from the image storage at a width
        std::string MediaFileSize;       // JSON text {"Width", "Height"}, the native size
        std::string UpdatedOn;
        std::string ContentTypeName;
        std::int32_t DisplayTemplateID = 0;
        std::string DisplayTemplateName;
        std::int32_t DisplayTemplateCategory = 0;  // a TrainingDisplayTemplateCategory
        std::string DisplayTemplateAssetBundleID;
        std::string DTAssetBundle;  // device-model archive of a phone-app slide
        std::string MediaFileAssetBundleID;
        std::string MFAssetBundle;  // model archive of a 3D-model slide
        std::string TextDataID;
        std::string TextContent;
        std::vector<SlidesResponseClass::Annotation> Annotations;
        ENGINE_JSON_RECORD(Data, SectionObjectID, SectionObjectName, DisplayOrder, SectionObjectSourceID,
                           Thumbnail, SODTRoleID, RoleName, MediaFileID, MediaFilePath, MediaFileName,
                           ContentTypeID, MediaFileSize, UpdatedOn, ContentTypeName, DisplayTemplateID,
                           DisplayTemplateName, DisplayTemplateCategory, DisplayTemplateAssetBundleID,
                           DTAssetBundle, MediaFileAssetBundleID, MFAssetBundle, TextDataID, TextContent,
                           Annotations)
    };

    struct Response {
        std::int32_t Code = 0;
        std::vector<SlidesResponseClass::Data> Data;
        std::string Message;
        std::string UpdatedOn;  // version text of the reply
        ENGINE_JSON_RECORD(Response, Code, Data, Message, UpdatedOn)
    };

    SlidesResponseClass::Response response;
};

}  // namespace velmora
