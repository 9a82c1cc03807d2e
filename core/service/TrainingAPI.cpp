/*
 * Turns a training query into the address to request and the key its reply is stored under, and
 * builds the plain addresses for questions, form responses and private-session sections.
 * GetApiData drives the helpers: NameOf labels the query, QueryAddress picks the path and IsMember
 * decides whether there is a key. The token goes into the address but not into the key, so a new
 * token leaves the key as it was.
 */
#include "core/service/TrainingAPI.h"

#include "core/service/AddressParts.h"
#include "engine/log/Log.h"
#include "engine/web/UrlEncode.h"

namespace velmora {
namespace {

using namespace address_parts;

// The member's name, or its number for a value outside the enumeration.
std::string NameOf(TrainingApiEnums apiName) {
    // An enumeration with a fixed underlying type can hold any 32-bit number, so a value such as 9
    // matches no case and comes out as "9".
    switch (apiName) {
        case TrainingApiEnums::TRAININGMENU:
            return "TRAININGMENU";
        case TrainingApiEnums::ROLEPLAYSECTIONOBJECT:
            return "ROLEPLAYSECTIONOBJECT";
        case TrainingApiEnums::MIXEDMEDIA:
            return "MIXEDMEDIA";
        case TrainingApiEnums::TRAININGMENUBYGUID:
            return "TRAININGMENUBYGUID";
    }
    return std::to_string(static_cast<std::int32_t>(apiName));
}

// The address before the token part; empty for a value outside the enumeration.
std::string QueryAddress(TrainingApiEnums apiName, std::int32_t variable1, std::string_view variable2) {
    const std::string id = std::to_string(variable1);
    // Each case opens the query with "?" because GetApiData appends "&token=" behind it. Only the
    // unique-id query reads variable2, encoded because it is free text placed in the path; the
    // others use the number.
    switch (apiName) {
        case TrainingApiEnums::TRAININGMENU:
            return Base() + "/training/getTrainingSectionByProductID/" + id + "?";
        case TrainingApiEnums::ROLEPLAYSECTIONOBJECT:
            return Base() + "/training/product/" + id + "/getRolePlaySectionObjects" + "?";
        case TrainingApiEnums::MIXEDMEDIA:
            return Base() + "/training/getSectionObjectsBySectionID/" + id + "?platformID=2";
        case TrainingApiEnums::TRAININGMENUBYGUID:
            return Base() + "/training/getTrainingSectionByProductUniqueID/" + engine::UrlEncode(variable2) +
                   "?platformID=2";
    }
    return {};
}

bool IsMember(TrainingApiEnums apiName) {
    const auto value = static_cast<std::int32_t>(apiName);
    // Holds only while the members are consecutive, now 1 to 4. A member added outside these two
    // ends would be given no key until the bounds are moved.
    return value >= static_cast<std::int32_t>(TrainingApiEnums::TRAININGMENU) &&
           value <= static_cast<std::int32_t>(TrainingApiEnums::TRAININGMENUBYGUID);
}

}  // namespace

TraningAPIData TrainingAPI::GetApiData(TrainingApiEnums apiName, std::int32_t variable1,
                                       std::string_view variable2) const {
    const std::string name = NameOf(apiName);
    engine::Log::Info("<color=green> TraningAPIData : </color> " + name + " ... " +
                      std::to_string(variable1) + " ... " + std::string(variable2) + " ");
    const std::string address = QueryAddress(apiName, variable1, variable2) + Token();
    // Both variables go into the key even though each address uses just one of them: TRAININGMENU
    // with 12 and no second value gives "TRAININGMENU_12_".
    const std::string uniqueName = IsMember(apiName)
                                       ? name + "_" + std::to_string(variable1) + "_" + std::string(variable2)
                                       : std::string();
    LogAddress("<color=green> GetTraningAPIData URL -> </color> ", address);
    return TraningAPIData(address, uniqueName);
}

std::string TrainingAPI::ApiGetQuestionByTrainingSectionID(std::int32_t trainingSectionId) const {
    return Base() + "/privateSession/" + std::to_string(trainingSectionId) +
           "/getQuestionsByTrainingSectionID" + Token();
}

std::string TrainingAPI::ApiAddTrainingFormResponses() const {
    return Base() + "/privateSession/addTrainingFormResponses" + Token();
}

std::string TrainingAPI::ApiAddPrivateSessionTrainingSectionInfo() const {
    return Base() + "/privateSession/addPrivateSessionTrainingSectionInfo" + Token();
}

std::string TrainingAPI::ApiUpdatePrivateTrainingSectionEndTime(std::int32_t trainingSectionID) const {
    return Base() + "/privateSession/" + std::to_string(trainingSectionID) +
           "/updatePrivateTrainingSectionEndTime" + Token();
}

}  // namespace velmora
