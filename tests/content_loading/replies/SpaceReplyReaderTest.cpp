/*
 * Checks how SpaceReplyReader::Read turns the reply text of a space section into records. It
 * covers three concerns: escapes surviving the nested encoding, the property bag arriving in
 * several forms, and texts that hold no space list. Read returns an empty result for the last
 * group, while a bag it cannot use only falls back to defaults and the space is kept.
 */
#include "content_loading/replies/SpaceReplyReader.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

// A reply as the service sends it: the property bag of each space is a JSON text.
constexpr const char* kReply = R"({"code":200,"data":{"ProjectSectionID":32,"assetdata":[
  {"SectionObjectID":301,"SectionObjectName":"The \"Blue\" room","MediaFilePath":"spaces\\office.glb",
   "MediaFilePropertyBag":"{\"IsDollHouseDisabled\":true,\"InitialPosition\":\"Door \\\"A\\\"\",\"DollhouseSize\":2.5}"}
]},"message":""})";

// The bag is decoded twice. The reply's own decoding turns \"Door \\\"A\\\"\" into "Door \"A\"",
// and decoding the bag turns that into Door "A". One pass too many or too few would break the
// quotes.
TEST(SpaceReplyReaderTest, NamesWithEscapesKeepThemAndThePropertyBagTextIsRead) {
    const auto reply = SpaceReplyReader::Read(kReply);
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->data.assetdata.size(), 1u);
    const SpaceAssetData& space = reply->data.assetdata[0];
    EXPECT_EQ(space.SectionObjectName, "The \"Blue\" room");
    EXPECT_EQ(space.MediaFilePath, "spaces\\office.glb");
    EXPECT_TRUE(space.MediaFilePropertyBag.IsDollHouseDisabled);
    EXPECT_EQ(space.MediaFilePropertyBag.InitialPosition, "Door \"A\"");
    EXPECT_FLOAT_EQ(space.MediaFilePropertyBag.DollhouseSize, 2.5f);
}

TEST(SpaceReplyReaderTest, PropertyBagsInEveryForm) {
    const struct {
        const char* form;
        const char* bag;
        bool dollhouseDisabled;
    } cases[] = {
        {"an object", R"({"IsDollHouseDisabled":true})", true},
        {"a JSON text", R"("{\"IsDollHouseDisabled\":true}")", true},
        // Encoded twice: the text holds a JSON text, which SanitizeJson opens.
        {"a JSON text inside a JSON text", R"("\"{\\\"IsDollHouseDisabled\\\":true}\"")", true},
        {"a text that holds no object: defaults", R"("not json")", false},
        {"absent: defaults", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        // The leading comma belongs to the optional part, so the absent case drops key and comma
        // together and the reply stays valid JSON.
        const std::string bag = c.bag ? std::string(R"(,"MediaFilePropertyBag":)") + c.bag : std::string();
        const auto reply =
            SpaceReplyReader::Read(R"({"data":{"assetdata":[{"SectionObjectID":5)" + bag + "}]}}");
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->data.assetdata.size(), 1u);
        EXPECT_EQ(reply->data.assetdata[0].SectionObjectID, 5);
        EXPECT_EQ(reply->data.assetdata[0].MediaFilePropertyBag.IsDollHouseDisabled, c.dollhouseDisabled);
    }
}

TEST(SpaceReplyReaderTest, RepliesWithoutASpaceListReadAsNothing) {
    for (const char* text : {"", "<html></html>", R"({"code":200})", R"({"data":null})", R"({"data":[]})",
                             R"({"data":{"assetdata":{}}})", R"({"data":{"assetdata":[)", "[1,2]"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(SpaceReplyReader::Read(text));
    }
    // An empty list is an answer in its own right: the section has no spaces. It must stay
    // distinct from a reply without a list.
    const auto empty = SpaceReplyReader::Read(R"({"data":{"assetdata":[]}})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->data.assetdata.empty());
}

}  // namespace
}  // namespace velmora
