#include <gtest/gtest.h>

#include "core/service/RedactToken.h"

namespace {

TEST(RedactToken, CutsOnlyTheTokenValues) {
    struct Case {
        const char* address;
        const char* logged;
    };
    const Case cases[] = {
        {"http://h/a?x=1&token=abc", "http://h/a?x=1&token="},
        {"http://h/a?token=abc", "http://h/a?token="},
        {"http://h/a?token=abc&x=1", "http://h/a?token=&x=1"},
        {"http://h/a&token=abc#part", "http://h/a&token=#part"},
        {"http://h/a?token=one&token=two", "http://h/a?token=&token="},
        {"http://h/a&token=", "http://h/a&token="},
        {"http://h/a?mytoken=abc&x_token=d", "http://h/a?mytoken=abc&x_token=d"},
        {"http://h/token=abc", "http://h/token=abc"},
        {"token=abc", "token=abc"},
        {"&token=abc", "&token="},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(velmora::RedactToken(c.address), c.logged) << c.address;
}

}  // namespace
