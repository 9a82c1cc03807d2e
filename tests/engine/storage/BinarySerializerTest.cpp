/*
 * Round-trips a JSON value through the serializer's CBOR file and checks that bad input or a
 * failed write does no harm. `Sample` supplies the same value to the tests, both as the object to
 * write and as the expected result. Broken files are made by altering a correct encoding or by
 * writing raw bytes, then read back through the public `Read`.
 */
#include "engine/storage/BinarySerializer.h"

#include <gtest/gtest.h>

#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using storage_test::ReadAll;
using storage_test::TempFolder;
using storage_test::WriteAll;

class BinarySerializerTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path file = folder.path() / "object.binary";

    static nlohmann::ordered_json Sample() {
        nlohmann::ordered_json value;
        // "zeta" goes in before "alpha" on purpose: a container that sorts its keys would return
        // "alpha" first, and the round-trip test would notice.
        value["zeta"] = true;
        value["alpha"] = nlohmann::ordered_json::array({"one", "two"});
        value["nested"] = {{"number", -5}, {"ratio", 0.25}, {"empty", nlohmann::ordered_json::array()}};
        return value;
    }
};

TEST_F(BinarySerializerTest, RoundTripKeepsValuesTypesAndFieldOrder) {
    ASSERT_TRUE(engine::BinarySerializer::Write(file, Sample()));
    const auto read = engine::BinarySerializer::Read(file);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, Sample());
    EXPECT_EQ(read->begin().key(), "zeta");
    EXPECT_TRUE((*read)["nested"]["number"].is_number_integer());
    // The file is CBOR, not JSON text.
    EXPECT_EQ(static_cast<unsigned char>(ReadAll(file).front()), 0xa3);  // a map of three entries
}

TEST_F(BinarySerializerTest, MalformedFilesReadAsFailureWithAReason) {
    // Encoded directly with the JSON library rather than through `Write`, so these cases depend on
    // the reader alone.
    const std::string complete = [] {
        const auto bytes = nlohmann::ordered_json::to_cbor(Sample());
        return std::string(bytes.begin(), bytes.end());
    }();
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"truncated", complete.substr(0, complete.size() / 2)},
        {"trailing bytes", complete + "\x01"},
        {"text", "{\"json\": true}"},
        {"huge length", std::string("\x5b\xff\xff\xff\xff\xff\xff\xff\xff", 9)},
        {"unknown tag", std::string("\xd9\xd9\xf7\x01", 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(file, c.bytes);
        std::string error;
        EXPECT_EQ(engine::BinarySerializer::Read(file, &error), std::nullopt);
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    EXPECT_EQ(engine::BinarySerializer::Read(folder.path() / "absent", &error), std::nullopt);
    EXPECT_FALSE(error.empty());
}

TEST_F(BinarySerializerTest, FailedWriteKeepsThePreviousObject) {
    ASSERT_TRUE(engine::BinarySerializer::Write(file, Sample()));
    nlohmann::ordered_json large = {{"text", std::string(8192, 'y')}};
    {
        storage_test::FileSizeLimit limit(256);
        EXPECT_FALSE(engine::BinarySerializer::Write(file, large));
    }
    // Read only after the limit is gone; the 8192-character text could not fit in 256 bytes, so
    // the earlier object must still be there.
    EXPECT_EQ(engine::BinarySerializer::Read(file), Sample());
}

}  // namespace
