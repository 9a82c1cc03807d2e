// Feeds arbitrary text to the JSON reader, the reply records' reader, the reply checks, the space
// reply reader, the training replies and step, the slide-panel placement reply, the JSON clean-up
// and the reader of archive node extras (the components they attach): none may crash, leak or
// throw, whatever the input.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content_loading/records/SpaceAssetData.h"
#include "content_loading/replies/ReplyCheck.h"
#include "content_loading/replies/SpaceReplyReader.h"
#include "core/extensions/CustomExtensions.h"
#include "core/records/ContactRespnse.h"
#include "core/records/Project.h"
#include "core/records/ProjectSectionGalleryRespnse.h"
#include "core/records/ProjectSectionVideoRespnse.h"
#include "core/records/SectionObjectResponse.h"
#include "core/records/SpaceResponseData.h"
#include "core/records/UserProjects.h"
#include "engine/archive/NodeComponents.h"
#include "engine/json/Json.h"
#include "training/menu/TrainingResponseClass.h"
#include "training/records/Dialogue.h"
#include "training/records/DialogueWithChoice.h"
#include "training/records/ManipChoice.h"
#include "training/records/MixedJsonResponseClass.h"
#include "training/records/NodeTaskClass.h"
#include "training/records/NodeTextTwoClass.h"
#include "training/records/PanelLocationDataResponse.h"
#include "training/records/PrivateSeesionTrainingResponse.h"
#include "training/records/StateMachineNode.h"
#include "training/records/TrainingDataContainerClass.h"

namespace {

template <typename Record>
void ParseAndWrite(std::string_view text) {
    Record record;
    if (engine::json::Parse(text, record)) (void)engine::json::ToString(record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Writing a document recurses once a level, as copying it does.
    (void)engine::json::Dump(engine::json::ParseDocument(text));
    ParseAndWrite<velmora::Project>(text);
    ParseAndWrite<velmora::UserProjects>(text);
    ParseAndWrite<velmora::SpaceResponseData>(text);
    ParseAndWrite<velmora::ContactRespnse>(text);
    ParseAndWrite<velmora::ProjectSectionVideoRespnse>(text);
    ParseAndWrite<velmora::ProjectSectionGalleryRespnse>(text);
    ParseAndWrite<velmora::SectionObjectResponse>(text);
    // The role-play reply, the panel, question, answer and location texts it carries, the slides
    // reply and the training step.
    ParseAndWrite<velmora::MixedJsonResponseClass::Response>(text);
    ParseAndWrite<velmora::Dialogue::Response>(text);
    ParseAndWrite<velmora::DialogueWithChoice::Response>(text);
    ParseAndWrite<velmora::StateMachineNode::Response>(text);
    ParseAndWrite<velmora::ManipChoice::Response>(text);
    ParseAndWrite<velmora::NodeTaskClass>(text);
    ParseAndWrite<velmora::NodeTextTwoClass>(text);
    ParseAndWrite<velmora::MixedJsonResponseClass::NodeWorldLocation>(text);
    ParseAndWrite<velmora::SlidesResponseClass::Response>(text);
    // The size texts of slides and annotations, and the slide-panel placement reply.
    ParseAndWrite<velmora::MixedJsonResponseClass::Size>(text);
    ParseAndWrite<velmora::PanelLocationDataResponse::Response>(text);
    ParseAndWrite<velmora::TrainingDataContainerClass>(text);
    // The training menu reply and the private-session section registration reply.
    ParseAndWrite<velmora::TrainingResponseClass::Response>(text);
    ParseAndWrite<velmora::PrivateSeesionTrainingResponse::Response>(text);
    if (const auto spaces = velmora::SpaceReplyReader::Read(text))
        (void)engine::json::ToString(*spaces);
    (void)velmora::ReplyChecks::Project(1)(text);
    (void)velmora::ReplyChecks::Envelope<velmora::UserProjects>()(text);
    (void)velmora::CustomExtensions::SanitizeJson(text);
    (void)engine::NodeComponents::Read(text, "fuzz");
    return 0;
}
