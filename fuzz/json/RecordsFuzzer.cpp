// Feeds arbitrary text to the JSON reader, the reply records' reader, the reply checks, the space
// reply reader, the JSON clean-up and the reader of archive node extras (the components they
// attach): none may crash, leak or throw, whatever the input.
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
    if (const auto spaces = velmora::SpaceReplyReader::Read(text))
        (void)engine::json::ToString(*spaces);
    (void)velmora::ReplyChecks::Project(1)(text);
    (void)velmora::ReplyChecks::Envelope<velmora::UserProjects>()(text);
    (void)velmora::CustomExtensions::SanitizeJson(text);
    (void)engine::NodeComponents::Read(text, "fuzz");
    return 0;
}
