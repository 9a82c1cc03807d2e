#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"

namespace velmora {

// Holder of the role-play reply: the nodes of one role-play section. The reply body is read as
// `Response` itself. Absent strings are empty optionals; an empty string counts as present.
struct MixedJsonResponseClass {
    // Who sees a medium (RoleID 1 to 7).
    struct Role {
        std::int32_t MediaFileID = 0;
        std::int32_t RoleID = 0;
        std::optional<std::string> RoleName;
        ENGINE_JSON_RECORD(Role, MediaFileID, RoleID, RoleName)
    };

    // One answer of a choice medium.
    struct Annotation {
        std::int32_t AnnotationID = 0;
        std::optional<std::string> AnnotationName;
        std::int32_t MediaFileID = 0;
        std::int32_t AnnotationFlagTypeID = 0;
        std::optional<std::string> TriggerType;
        std::optional<std::string> BehaviorType;
        std::int32_t SectionObjectLinkID = 0;  // the node the answer leads to
        std::int32_t X_Coordinate = 0;
        std::int32_t Y_Coordinate = 0;
        std::int32_t Z_Coordinate = 0;
        std::optional<std::string> Size;
        std::int32_t DisplayTemplateID = 0;
        std::optional<std::string> CreatedOn;
        std::optional<std::string> UpdatedOn;
        std::optional<std::string> AnnotationLabel;
        // The button text of a plain choice, or the JSON text of a ManipChoice::Response.
        std::optional<std::string> TextContent;
        ENGINE_JSON_RECORD(Annotation, AnnotationID, AnnotationName, MediaFileID, AnnotationFlagTypeID,
                           TriggerType, BehaviorType, SectionObjectLinkID, X_Coordinate, Y_Coordinate,
                           Z_Coordinate, Size, DisplayTemplateID, CreatedOn, UpdatedOn, AnnotationLabel,
                           TextContent)
    };

    // One medium of a node; its TextContent is the JSON text of the panel record of its template.
    struct MediaFile {
        std::int32_t SectionObjectID = 0;
        std::int32_t MediaFileID = 0;
        std::optional<std::string> MediaFileName;
        std::optional<std::string> MediaFileDesc;
        std::int32_t ContentTypeID = 0;
        std::optional<std::string> MediaFilePath;  // "undefined" or "" when the medium has no file
        std::optional<std::string> MediaFileSize;
        std::int32_t DollHouseModelScale = 0;
        std::int32_t SourceID = 0;
        std::optional<std::string> SourceType;
        std::optional<std::string> MediaFilePropertyBag;
        std::optional<std::string> CreatedOn;
        std::optional<std::string> UpdatedOn;  // version of the medium; part of its local file name
        std::int32_t DisplayTemplateID = 0;    // a TrainingDisplayTemplateType
        std::optional<std::string> DisplayTemplateName;
        std::int32_t DisplayTemplateCategory = 0;  // a TrainingDisplayTemplateCategory
        std::int32_t DisplayTemplateAssetBundleID = 0;
        std::optional<std::string> DTAssetBundle;
        std::optional<std::string> MediaFileAssetBundleID;
        std::optional<std::string> MFAssetBundle;
        std::optional<std::string> TextContent;
        std::int32_t TextDataID = 0;
        std::vector<MixedJsonResponseClass::Role> roles;
        std::vector<MixedJsonResponseClass::Annotation> Annotations;
        ENGINE_JSON_RECORD(MediaFile, SectionObjectID, MediaFileID, MediaFileName, MediaFileDesc,
                           ContentTypeID, MediaFilePath, MediaFileSize, DollHouseModelScale, SourceID,
                           SourceType, MediaFilePropertyBag, CreatedOn, UpdatedOn, DisplayTemplateID,
                           DisplayTemplateName, DisplayTemplateCategory, DisplayTemplateAssetBundleID,
                           DTAssetBundle, MediaFileAssetBundleID, MFAssetBundle, TextContent, TextDataID,
                           roles, Annotations)
    };

    // Where a node's panel stands: GameObject is a key of the playspace's UI anchor map.
    struct NodeWorldLocation {
        std::optional<std::string> GameObject;
        std::optional<std::string> OrientationBehavior;
        ENGINE_JSON_RECORD(NodeWorldLocation, GameObject, OrientationBehavior)
    };

    // A native size, read from a slide's MediaFileSize text.
    struct Size {
        float Width = 0.0f;
        float Height = 0.0f;
        ENGINE_JSON_RECORD(Size, Width, Height)
    };

    struct DisplayTemplate {
        std::int32_t RoleID = 0;
        std::int32_t DisplayTemplateID = 0;
        std::int32_t DisplayTemplateName = 0;
        std::int32_t SectionObjectID = 0;
        std::optional<std::string> DataBindings;
        ENGINE_JSON_RECORD(DisplayTemplate, RoleID, DisplayTemplateID, DisplayTemplateName, SectionObjectID,
                           DataBindings)
    };

    // One node; its index in the reply's list is its traverse id.
    struct Data {
        std::int32_t SectionObjectID = 0;
        std::optional<std::string> SectionObjectName;  // "START_NODE" marks the entry node
        std::int32_t SectionObjectSourceID = 0;
        std::optional<std::string> SectionObjectSourceType;
        std::int32_t SectionObjectStatus = 0;
        std::optional<std::string> Thumbnail;
        std::int32_t DisplayOrder = 0;  // SectionObjectID of the next node; 0 ends the training
        std::optional<std::string> MarkerID;
        std::int32_t PlayStartTime = 0;
        std::optional<std::string> Location;
        std::optional<std::string> NodeWorldLocation;  // JSON text of a NodeWorldLocation
        std::vector<MixedJsonResponseClass::MediaFile> mediaFiles;
        ENGINE_JSON_RECORD(Data, SectionObjectID, SectionObjectName, SectionObjectSourceID,
                           SectionObjectSourceType, SectionObjectStatus, Thumbnail, DisplayOrder, MarkerID,
                           PlayStartTime, Location, NodeWorldLocation, mediaFiles)
    };

    struct Response {
        std::int32_t code = 0;
        std::vector<MixedJsonResponseClass::Data> data;
        std::optional<std::string> message;
        std::optional<std::string> UpdatedOn;  // version text of the reply
        ENGINE_JSON_RECORD(Response, code, data, message, UpdatedOn)
    };

    MixedJsonResponseClass::Response response;
};

}  // namespace velmora
