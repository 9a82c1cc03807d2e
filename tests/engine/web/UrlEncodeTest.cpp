/*
 * Checks percent-encoding of single values against a table, and the joining of form fields, where
 * order and repeated names are kept.
 */
#include "engine/web/UrlEncode.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/web/WebForm.h"

namespace engine {
namespace {

TEST(UrlEncodeTest, KeepsUnreservedAndEncodesEveryOtherByte) {
    const struct {
        // A std::string, so that the case with a zero byte keeps both of its bytes; a C string
        // would end at the zero.
        std::string value;
        std::string encoded;
    } cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"a+b&c=d/e?f#g%h", "a%2Bb%26c%3Dd%2Fe%3Ff%23g%25h"},
        {"\xC3\xA9", "%C3%A9"},
        {std::string("\0\xFF", 2), "%00%FF"},
        {"&token=", "%26token%3D"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UrlEncode(c.value), c.encoded) << c.value;
}

TEST(WebFormTest, EncodesFieldsInInsertionOrder) {
    WebForm form;
    form.AddField("z", "last letter");
    form.AddField("a", "x=y&z");
    form.AddField("empty", "");
    form.AddField("z", "again");
    EXPECT_EQ(form.Encode(), "z=last%20letter&a=x%3Dy%26z&empty=&z=again");
    EXPECT_EQ(WebForm().Encode(), "");
}

}  // namespace
}  // namespace engine
