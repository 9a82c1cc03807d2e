#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/service/TrainingApiEnums.h"
#include "core/service/TraningAPIData.h"

namespace velmora {

// Training and private-session training addresses.
class TrainingAPI {
public:
    // The address of a training query with the key of its stored reply, "<query>_<variable1>_
    // <variable2>" (an empty address part and key for a value outside TrainingApiEnums).
    // `variable1` is a product or section id, `variable2` a product's unique id (may be empty).
    // Both lines it logs leave the token out.
    TraningAPIData GetApiData(TrainingApiEnums apiName, std::int32_t variable1,
                              std::string_view variable2 = {}) const;

    std::string ApiGetQuestionByTrainingSectionID(std::int32_t trainingSectionId) const;
    // Form POST of "PSTrainingSectionID", "UserID" and "Data".
    std::string ApiAddTrainingFormResponses() const;
    // Form POST of "PrivateSessionID" and "TrainingSectionID".
    std::string ApiAddPrivateSessionTrainingSectionInfo() const;
    // Form POST with no fields.
    std::string ApiUpdatePrivateTrainingSectionEndTime(std::int32_t trainingSectionID) const;
};

}  // namespace velmora
