/*
 * Checks that a file write either replaces the target completely or leaves it as it was. Tests
 * provoke a failure at one stage (creating, writing or replacing) and tell the stages apart by the
 * words in the error text. Listing the folder afterwards then shows whether a temporary file was
 * left beside `record.bin`.
 */
#include "engine/storage/AtomicFile.h"

#include <gtest/gtest.h>

#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using storage_test::FileNames;
using storage_test::ReadAll;
using storage_test::TempFolder;

class AtomicFileTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path file = folder.path() / "record.bin";
};

TEST_F(AtomicFileTest, CreatesAndReplacesLeavingNoTemporaryBehind) {
    ASSERT_TRUE(engine::WriteFileAtomically(file, "first"));
    EXPECT_EQ(ReadAll(file), "first");

    // The explicit length keeps the bytes after the embedded zero; without it the string would end
    // after "a".
    const std::string binary("a\0b\xff", 4);
    ASSERT_TRUE(engine::WriteFileAtomically(file, binary));
    EXPECT_EQ(ReadAll(file), binary);
    ASSERT_TRUE(engine::WriteFileAtomically(file, ""));
    EXPECT_EQ(ReadAll(file), "");
    EXPECT_EQ(FileNames(folder.path()), std::vector<std::string>{"record.bin"});
}

TEST_F(AtomicFileTest, WriteThatFailsPartWayKeepsTheOldFileAndRemovesTheTemporary) {
    ASSERT_TRUE(engine::WriteFileAtomically(file, "old contents"));
    std::string error;
    {
        // The limit lets 64 of the 4096 bytes through, so the failure comes after the temporary
        // exists. The inner block lifts the limit before the checks.
        storage_test::FileSizeLimit limit(64);
        EXPECT_FALSE(engine::WriteFileAtomically(file, std::string(4096, 'x'), &error));
    }
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_EQ(ReadAll(file), "old contents");
    EXPECT_EQ(FileNames(folder.path()), std::vector<std::string>{"record.bin"});
}

TEST_F(AtomicFileTest, MissingFolderFailsWithAReason) {
    std::string error;
    EXPECT_FALSE(engine::WriteFileAtomically(folder.path() / "absent" / "record.bin", "x", &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

TEST_F(AtomicFileTest, TargetThatIsAFolderStaysAndNoTemporaryIsLeft) {
    // A folder occupying the target name lets creating and writing succeed, so only the final
    // replacement can fail.
    std::filesystem::create_directory(file);
    std::string error;
    EXPECT_FALSE(engine::WriteFileAtomically(file, "x", &error));
    EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_EQ(FileNames(folder.path()), std::vector<std::string>{"record.bin"});
}

TEST_F(AtomicFileTest, ReadReturnsTheBytesOrFailsForMissingAndFolders) {
    const std::string binary("\x00\x01\x02 text", 8);
    ASSERT_TRUE(engine::WriteFileAtomically(file, binary));
    EXPECT_EQ(engine::ReadFileBytes(file), binary);

    std::string error;
    EXPECT_EQ(engine::ReadFileBytes(folder.path() / "absent", &error), std::nullopt);
    EXPECT_NE(error.find("absent"), std::string::npos) << error;
    EXPECT_EQ(engine::ReadFileBytes(folder.path()), std::nullopt);
}

}  // namespace
