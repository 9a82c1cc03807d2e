/*
 * Runs `FileTime::Parse` over tables of accepted and refused date texts. Accepted texts are
 * compared with an exact count of 100 ns steps since 1601-01-01 UTC, and refused ones must give no
 * value. To cover another form, add a row to the matching table; the parameterized tests need no
 * change.
 */
#include "engine/storage/FileTime.h"

#include <gtest/gtest.h>

namespace {

struct ValidCase {
    const char* text;
    // One second is 10,000,000 steps, so the fraction .123 adds 1,230,000 to the whole-second
    // value.
    std::int64_t fileTime;
};

class FileTimeValidTest : public ::testing::TestWithParam<ValidCase> {};

TEST_P(FileTimeValidTest, ParsesToTheFileTime) {
    EXPECT_EQ(engine::FileTime::Parse(GetParam().text), GetParam().fileTime) << GetParam().text;
}

// An offset is subtracted to reach UTC: +02:00 lowers the result by 7200 s, or 72,000,000,000
// steps, and -05:30 raises it by 198,000,000,000. A text without seconds counts as second zero.
INSTANTIATE_TEST_SUITE_P(
    Forms, FileTimeValidTest,
    ::testing::Values(ValidCase{"2024-03-05T10:20:30.123Z", 133541076301230000},
                      ValidCase{"2024-03-05T10:20:30Z", 133541076300000000},
                      ValidCase{"2024-03-05T10:20:30", 133541076300000000},   // no zone: UTC
                      ValidCase{"2024-03-05 10:20:30", 133541076300000000},   // space separator
                      ValidCase{"2024-03-05t10:20:30z", 133541076300000000},  // lower-case letters
                      ValidCase{"  2024-03-05T10:20:30  ", 133541076300000000},
                      ValidCase{"2024-03-05T10:20:30+02:00", 133541004300000000},
                      ValidCase{"2024-03-05T10:20:30+0200", 133541004300000000},
                      ValidCase{"2024-03-05T10:20:30+02", 133541004300000000},
                      ValidCase{"2024-03-05T10:20:30-05:30", 133541274300000000},
                      ValidCase{"2024-03-05T10:20:30.1230000+00:00", 133541076301230000},
                      ValidCase{"2024-03-05T10:20:30,123", 133541076301230000},
                      // Digits past the seventh (100 ns) are cut, not rounded.
                      ValidCase{"2024-02-29T23:59:59.99999999", 133537247999999999},
                      ValidCase{"2024-03-05T10:20", 133541076000000000},
                      ValidCase{"2024-03-05", 133540704000000000},
                      ValidCase{"1970-01-01T00:00:00Z", 116444736000000000},
                      ValidCase{"1601-01-01T00:00:00Z", 0},
                      ValidCase{"2000-02-29T12:00:00", 125962992000000000},
                      ValidCase{"9999-12-31T23:59:59", 2650467743990000000}));

class FileTimeInvalidTest : public ::testing::TestWithParam<const char*> {};

TEST_P(FileTimeInvalidTest, IsRefused) {
    EXPECT_EQ(engine::FileTime::Parse(GetParam()), std::nullopt) << GetParam();
}

// Calendar rules matter here: 1900 is no leap year, though 2000 in the accepted table is. The last
// but one text has a valid form, but its offset moves it one hour before 1601, where the count
// would be negative.
INSTANTIATE_TEST_SUITE_P(
    Texts, FileTimeInvalidTest,
    ::testing::Values("", "   ", "not a date", "2024", "2024-03", "24-03-05", "2024-3-5", "2024/03/05",
                      "2024-13-01", "2024-00-10", "2024-02-30", "2023-02-29", "1900-02-29", "2024-04-31",
                      "2024-03-00", "2024-03-05T", "2024-03-05T24:00:00", "2024-03-05T10:60:00",
                      "2024-03-05T10:20:61", "2024-03-05T10", "2024-03-05T10:20:30.",
                      "2024-03-05T10:20:30Z junk", "2024-03-05T10:20:30+", "2024-03-05T10:20:30+2",
                      "2024-03-05T10:20:30+02:", "2024-03-05T10:20:30+15:00", "2024-03-05T10:20:30+02:60",
                      "2024-03-05T10:20:30ZZ", "2024-03-05X10:20:30", "1600-12-31T23:59:59Z",
                      "1601-01-01T00:00:00+01:00", "2024-03-05T10:20:30\xff"));

TEST(FileTimeTest, ZeroTerminatorInsideTheTextIsRefused) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the zero and the "Z" in the length. A plain literal would stop at the
    // zero and leave a valid time, so the test would prove nothing.
    EXPECT_EQ(engine::FileTime::Parse("2024-03-05T10:20:30\0Z"sv), std::nullopt);
}

}  // namespace
