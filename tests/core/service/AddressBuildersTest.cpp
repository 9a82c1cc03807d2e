#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/APIManager.h"
#include "core/service/TrainingAPI.h"
#include "core/state/VelmoraManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

namespace {

using velmora::TrainingApiEnums;

constexpr const char* kBase = "https://svc.test/api";

// A scene with the configuration holder and the state holder that the builders read.
class AddressBuilders : public ::testing::Test {
protected:
    void SetUp() override {
        auto& object = scene.CreateObject("Managers");
        api = &object.AddComponent<velmora::APIManager>();
        state = &object.AddComponent<velmora::VelmoraManager>();
        velmora::AppConfig& config = api->GetAppConfig();
        config.apiEndpoint = kBase;
        config.engineVersion = velmora::EngineVersions::V3;
        config.engineBuildType = velmora::EngineBuildType::AheadOfTime;
        config.projectKey = "side-key";
    }

    const velmora::AppConfig& Config() const { return api->GetAppConfig(); }

    engine::Scene scene;
    velmora::APIManager* api = nullptr;
    velmora::VelmoraManager* state = nullptr;
};

struct Row {
    std::string row;
    std::string built;
    std::string expected;
};

// Every address the client sends, with the token part `t` ("&token=" and the encoded token).
std::vector<Row> AllAddresses(const velmora::AppConfig& c, const std::string& t) {
    const std::string b = kBase;
    const std::string q = "&engineVersionID=3&buildTypeID=2";
    const velmora::TraningAPIData menu = c.trainingAPI.GetApiData(TrainingApiEnums::TRAININGMENU, 12);
    const velmora::TraningAPIData rolePlay =
        c.trainingAPI.GetApiData(TrainingApiEnums::ROLEPLAYSECTIONOBJECT, 12);
    const velmora::TraningAPIData media = c.trainingAPI.GetApiData(TrainingApiEnums::MIXEDMEDIA, 12, "");
    const velmora::TraningAPIData byGuid =
        c.trainingAPI.GetApiData(TrainingApiEnums::TRAININGMENUBYGUID, 12, "9f1c-77/a b");
    return {
        {"1", c.loginAPI.ApiOTPLogin(), b + "/user/loginWithOtpOrPassword"},
        {"2", c.loginAPI.DeepLinkingLogin(), b + "/user/getUserIDForDeviceLogin"},
        {"2 with link token", c.loginAPI.DeepLinkingLogin("a+b/c=&d"),
         b + "/user/getUserIDForDeviceLogin?token=a%2Bb%2Fc%3D%26d"},
        {"3", c.loginAPI.ApiDeviceLogin(), b + "/device/login"},
        {"4", c.appVersionAPI.ApiVersionCheck(1.5f), b + "/version/checkVersionAvailability/1.5"},
        {"4 shortest", c.appVersionAPI.ApiVersionCheck(0.1f), b + "/version/checkVersionAvailability/0.1"},
        {"4 whole", c.appVersionAPI.ApiVersionCheck(2.0f), b + "/version/checkVersionAvailability/2"},
        {"5", c.projectAPI.ProjectDetailsByProjectId(42),
         b + "/project/projectDetailsbyprojectid/42/v1?deviceType=ANDROID" + q + t},
        {"6", c.projectAPI.ApiGetProjectsForUser(7),
         b + "/project/getProjectsForUser/7/v1?deviceType=ANDROID" + q + "&platFormID=5" + t},
        {"7", c.projectAPI.ApiGetPublicProjects(),
         b + "/project/getAllPublicProjects/v1?deviceType=ANDROID" + q + "&platFormID=5" + t},
        {"8", c.projectAPI.ApiGetSideLoadedProject(),
         b + "/project/getsideloadedproject/v1?projectKey=side-key" + q + "&platFormID=5"},
        {"9", c.projectSectionAPI.ApiGetSectionObjectDetails(55),
         b + "/project/55/getSectionObjectDetails?" + q + "&platFormID=5" + t},
        {"10", c.projectSectionAPI.ApiGetProjectsForGallery(42, 100),
         b + "/project/getGalleryDataForProject/42/100?" + q + "&platFormID=5" + t},
        {"11", c.projectSectionAPI.ApiGetProjectsForPano(42, 100),
         b + "/project/getGalleryDataForProject/42/100?" + q + "&platFormID=5" + t},
        {"12", c.projectSectionAPI.ApiGetContactDataForProject(42, 100),
         b + "/project/getContactDataForProject/42/100?" + q + "&platFormID=5" + t},
        {"13", c.projectSectionAPI.ApiGetAssetDataForProject3DSpace(42, 100),
         b + "/project/getAssetDataForProject3DSpace/42/100?" + q + "&platFormID=5" + t},
        {"14", c.projectSectionAPI.ApiGetVideoDataForProject(3, 9),
         b + "/project/getVideoDataForProject/3/9" + t},
        {"15", c.projectSectionAPI.ApiGetVideo360DataForProject(3, 9),
         b + "/project/getVideoDataForProject/3/9" + t},
        {"16", menu.ApiUrl, b + "/training/getTrainingSectionByProductID/12?" + t},
        {"16 key", menu.UniqueName, "TRAININGMENU_12_"},
        {"17", rolePlay.ApiUrl, b + "/training/product/12/getRolePlaySectionObjects?" + t},
        {"17 key", rolePlay.UniqueName, "ROLEPLAYSECTIONOBJECT_12_"},
        {"18", media.ApiUrl, b + "/training/getSectionObjectsBySectionID/12?platformID=2" + t},
        {"18 key", media.UniqueName, "MIXEDMEDIA_12_"},
        {"19", byGuid.ApiUrl,
         b + "/training/getTrainingSectionByProductUniqueID/9f1c-77%2Fa%20b?platformID=2" + t},
        {"19 key", byGuid.UniqueName, "TRAININGMENUBYGUID_12_9f1c-77/a b"},
        {"20", c.trainingAPI.ApiGetQuestionByTrainingSectionID(45),
         b + "/privateSession/45/getQuestionsByTrainingSectionID" + t},
        {"21", c.trainingAPI.ApiAddTrainingFormResponses(),
         b + "/privateSession/addTrainingFormResponses" + t},
        {"22", c.trainingAPI.ApiAddPrivateSessionTrainingSectionInfo(),
         b + "/privateSession/addPrivateSessionTrainingSectionInfo" + t},
        {"23", c.trainingAPI.ApiUpdatePrivateTrainingSectionEndTime(45),
         b + "/privateSession/45/updatePrivateTrainingSectionEndTime" + t},
        {"24", c.panelAPI.ApiGetPanelsPositionDataByProjectId(42),
         b + "/PersistentStorage/GetLocationRecord?projectId=42&partitionId=velmora" + t},
        {"25", c.panelAPI.ApiPostPanelPositionData(), b + "/PersistentStorage/CreateLocationRecord" + t},
        {"26", c.privateSessionAPI.ApiCreatePrivateSessionId(),
         b + "/privateSession/createPrivateSession" + t},
        {"27", c.privateSessionAPI.ApiAddUserToPrivateSession(),
         b + "/privateSession/addUserToPrivateSession" + t},
    };
}

TEST_F(AddressBuilders, EveryAddressIsBuiltExactly) {
    struct TokenCase {
        const char* token;
        const char* tokenPart;
    };
    const TokenCase tokens[] = {
        {"", "&token="},
        {"eyJhbGciOi.J9-x_~", "&token=eyJhbGciOi.J9-x_~"},
        {"a&b=c/d+e f", "&token=a%26b%3Dc%2Fd%2Be%20f"},
    };
    engine::Log::SetEchoToStderr(false);
    for (const TokenCase& token : tokens) {
        state->SetUserToken(token.token);
        for (const Row& row : AllAddresses(Config(), token.tokenPart)) {
            EXPECT_EQ(row.built, row.expected) << "row " << row.row << ", token \"" << token.token << "\"";
        }
    }
    engine::Log::SetEchoToStderr(true);
}

TEST_F(AddressBuilders, AQueryOutsideTheEnumerationIsTheTokenAlone) {
    state->SetUserToken("tok");
    const velmora::TraningAPIData data =
        Config().trainingAPI.GetApiData(static_cast<TrainingApiEnums>(9), 12, "x");
    EXPECT_EQ(data.ApiUrl, "&token=tok");
    EXPECT_EQ(data.UniqueName, "");
    const velmora::TraningAPIData zero =
        Config().trainingAPI.GetApiData(static_cast<TrainingApiEnums>(0), 12);
    EXPECT_EQ(zero.ApiUrl, "&token=tok");
    EXPECT_EQ(zero.UniqueName, "");
}

TEST_F(AddressBuilders, LogLinesNeverCarryTheToken) {
    const std::string token = "s3cr3t-T0KEN";
    state->SetUserToken(token);
    std::vector<std::string> lines;
    const engine::Event<const std::string&, const std::string&, engine::LogType>::Handler listener =
        [&lines](const std::string& message, const std::string&, engine::LogType) {
            lines.push_back(message);
        };
    engine::Log::SetEchoToStderr(false);
    engine::Log::MessageReceived().Add(listener);
    AllAddresses(Config(), "&token=" + token);
    Config().trainingAPI.GetApiData(static_cast<TrainingApiEnums>(7), 3, "g");
    engine::Log::MessageReceived().Remove(listener);
    engine::Log::SetEchoToStderr(true);

    const std::string q = "&engineVersionID=3&buildTypeID=2";
    const std::string green = "<color=green> TraningAPIData : </color> ";
    const std::string url = "<color=green> GetTraningAPIData URL -> </color> ";
    const std::string b = kBase;
    const std::vector<std::string> expected = {
        green + "TRAININGMENU ... 12 ...  ",
        url + b + "/training/getTrainingSectionByProductID/12?&token=",
        green + "ROLEPLAYSECTIONOBJECT ... 12 ...  ",
        url + b + "/training/product/12/getRolePlaySectionObjects?&token=",
        green + "MIXEDMEDIA ... 12 ...  ",
        url + b + "/training/getSectionObjectsBySectionID/12?platformID=2&token=",
        green + "TRAININGMENUBYGUID ... 12 ... 9f1c-77/a b ",
        url + b + "/training/getTrainingSectionByProductUniqueID/9f1c-77%2Fa%20b?platformID=2&token=",
        "ApiDetailsByProjectId -> " + b + "/project/projectDetailsbyprojectid/42/v1?deviceType=ANDROID" + q +
            "&token=",
        "userId -> 7",
        "ApiGetProjectsForUser -> " + b + "/project/getProjectsForUser/7/v1?deviceType=ANDROID" + q +
            "&platFormID=5&token=",
        "ApiGetPublicProjects -> " + b + "/project/getAllPublicProjects/v1?deviceType=ANDROID" + q +
            "&platFormID=5&token=",
        "ApiGetSideLoadedProject -> " + b + "/project/getsideloadedproject/v1?projectKey=side-key" + q +
            "&platFormID=5",
        "ApiGetSectionObjectDetails -> " + b + "/project/55/getSectionObjectDetails?" + q +
            "&platFormID=5&token=",
        "ApiGetProjectsForGallery -> " + b + "/project/getGalleryDataForProject/42/100?" + q +
            "&platFormID=5&token=",
        "ApiGetProjectsForPano -> " + b + "/project/getGalleryDataForProject/42/100?" + q +
            "&platFormID=5&token=",
        "ApiGetContactDataForProject -> " + b + "/project/getContactDataForProject/42/100?" + q +
            "&platFormID=5&token=",
        "ApiGetAssetDataForProject3DSpace -> " + b + "/project/getAssetDataForProject3DSpace/42/100?" + q +
            "&platFormID=5&token=",
        green + "7 ... 3 ... g ",
        url + "&token=",
    };
    EXPECT_EQ(lines, expected);
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
}

TEST(AddressBuildersWithoutScene, AddressesHaveNoHostAndAnEmptyToken) {
    const velmora::AppConfig config;
    engine::Log::SetEchoToStderr(false);
    EXPECT_EQ(config.loginAPI.ApiOTPLogin(), "/user/loginWithOtpOrPassword");
    EXPECT_EQ(config.projectAPI.ProjectDetailsByProjectId(1),
              "/project/projectDetailsbyprojectid/1/v1?deviceType=ANDROID&token=");
    EXPECT_EQ(config.projectAPI.ApiGetSideLoadedProject(),
              "/project/getsideloadedproject/v1?projectKey=&platFormID=5");
    engine::Log::SetEchoToStderr(true);
}

TEST_F(AddressBuilders, SideLoadKeyIsEncodedAsAQueryValue) {
    api->GetAppConfig().projectKey = "k&token=x";
    engine::Log::SetEchoToStderr(false);
    EXPECT_EQ(Config().projectAPI.ApiGetSideLoadedProject(),
              std::string(kBase) +
                  "/project/getsideloadedproject/"
                  "v1?projectKey=k%26token%3Dx&engineVersionID=3&buildTypeID=2&platFormID=5");
    engine::Log::SetEchoToStderr(true);
}

}  // namespace
