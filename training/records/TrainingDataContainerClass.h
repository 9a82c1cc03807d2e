#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/json/Codec.h"
#include "training/records/MixedJsonResponseClass.h"
#include "training/records/TrainingEnums.h"
#include "training/slides/SlidesResponseClass.h"

namespace velmora {

// One training step, handed to the runner (and the "_SyncTraining" payload). The fields are in key
// order; the constructor takes them in its own order. `displayTemplate` is written under the key
// "template", a word C++ keeps for itself, so the record has its own codec below.
struct TrainingDataContainerClass {
    std::int32_t userId = 0;        // relay user id of the member who produced the step
    std::int32_t furnitureId = -1;  // the station whose training this is
    std::optional<std::string> trainingGuid;
    MixedJsonResponseClass::Data data;                   // the role-play node of the step
    std::optional<SlidesResponseClass::Data> slideData;  // the slide; absent for role-play steps
    std::int32_t trainingSectionId = -1;
    TrainingSectionTypes sectionId = TrainingSectionTypes::NONE;
    std::int32_t trainingId = -1;  // training product id
    std::int32_t traverseId = 0;   // index of the node or slide in the fetched section list
    std::optional<std::string> metadata;
    TrainingDisplayTemplate displayTemplate = TrainingDisplayTemplate::NONE;  // what the runner does
    std::int32_t annotationId = -1;

    TrainingDataContainerClass() = default;
    TrainingDataContainerClass(std::int32_t userId, std::int32_t furnitureId, std::string trainingGuid,
                               MixedJsonResponseClass::Data data,
                               std::optional<SlidesResponseClass::Data> slideData,
                               TrainingSectionTypes sectionId, std::int32_t trainingSectionId,
                               std::string metadata, std::int32_t trainingId, std::int32_t traverseId,
                               TrainingDisplayTemplate displayTemplate, std::int32_t annotationId)
        : userId(userId),
          furnitureId(furnitureId),
          trainingGuid(std::move(trainingGuid)),
          data(std::move(data)),
          slideData(std::move(slideData)),
          trainingSectionId(trainingSectionId),
          sectionId(sectionId),
          trainingId(trainingId),
          traverseId(traverseId),
          metadata(std::move(metadata)),
          displayTemplate(displayTemplate),
          annotationId(annotationId) {}
};

}  // namespace velmora

template <>
struct engine::json::Codec<velmora::TrainingDataContainerClass> {
    using Step = velmora::TrainingDataContainerClass;

    static bool Read(const Json& json, Step& s) {
        return detail::ReadMembers(
            json, std::pair{"userId", &s.userId}, std::pair{"furnitureId", &s.furnitureId},
            std::pair{"trainingGuid", &s.trainingGuid}, std::pair{"data", &s.data},
            std::pair{"slideData", &s.slideData}, std::pair{"trainingSectionId", &s.trainingSectionId},
            std::pair{"sectionId", &s.sectionId}, std::pair{"trainingId", &s.trainingId},
            std::pair{"traverseId", &s.traverseId}, std::pair{"metadata", &s.metadata},
            std::pair{"template", &s.displayTemplate}, std::pair{"annotationId", &s.annotationId});
    }
    static void Write(Json& json, const Step& s) {
        detail::WriteMembers(
            json, std::pair{"userId", &s.userId}, std::pair{"furnitureId", &s.furnitureId},
            std::pair{"trainingGuid", &s.trainingGuid}, std::pair{"data", &s.data},
            std::pair{"slideData", &s.slideData}, std::pair{"trainingSectionId", &s.trainingSectionId},
            std::pair{"sectionId", &s.sectionId}, std::pair{"trainingId", &s.trainingId},
            std::pair{"traverseId", &s.traverseId}, std::pair{"metadata", &s.metadata},
            std::pair{"template", &s.displayTemplate}, std::pair{"annotationId", &s.annotationId});
    }
};
