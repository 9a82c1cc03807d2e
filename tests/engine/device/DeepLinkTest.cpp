/*
 * Checks how DeepLink turns a link into a query map, hands it to registered handlers and keeps its
 * values out of the log. Parsing is tested through a table. Handlers and a waiting link are state
 * shared by the whole process, so the tests that use Receive call Reset at both ends.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/device/DeepLink.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using engine::DeepLink;
using engine::DeepLinkQuery;

TEST(DeepLink, ParsesTheQueryOfAVelmoraLinkAndRefusesWhatItCannotTrust) {
    struct Case {
        std::string link;
        std::optional<DeepLinkQuery> query;
    };
    // The prefix comes on top of kMaxLinkLength characters, so the link is over the limit although
    // its form is valid.
    const std::string oversize = "velmora://login?token=" + std::string(DeepLink::kMaxLinkLength, 'a');
    // No value means the link itself is refused; an empty query means it was accepted but no pair
    // was left. Keys are compared after decoding, so %74oken counts as a second token and both are
    // dropped.
    const std::vector<Case> cases = {
        {"velmora://login?e=ada%40velmora.test&o=482913", DeepLinkQuery{{"e", "ada@velmora.test"}, {"o", "482913"}}},
        {"velmora://login?token=dl-ada-5f2c9e#part", DeepLinkQuery{{"token", "dl-ada-5f2c9e"}}},
        {"velmora://login?name=Ada+Lindqvist&flag", DeepLinkQuery{{"name", "Ada Lindqvist"}, {"flag", ""}}},
        {"velmora://login", std::nullopt},                     // no query
        {"https://velmora.test/login?token=abc", std::nullopt},  // another scheme
        {oversize, std::nullopt},
        {"velmora://login?", DeepLinkQuery{}},
        // A key given twice, also when one copy is percent-encoded, is dropped with both values.
        {"velmora://login?token=first&token=second&e=x", DeepLinkQuery{{"e", "x"}}},
        {"velmora://login?token=first&%74oken=second", DeepLinkQuery{}},
        {"velmora://login?token=a&token=b&token=c", DeepLinkQuery{}},
        // Pairs that do not decode, or have no key, are dropped; the rest stays.
        {"velmora://login?token=%zz&e=x", DeepLinkQuery{{"e", "x"}}},
        {"velmora://login?token=abc%&e=x", DeepLinkQuery{{"e", "x"}}},
        {"velmora://login?token=a%00b&=v&e=x", DeepLinkQuery{{"e", "x"}}},
        {"velmora://login?&&e=x&&", DeepLinkQuery{{"e", "x"}}},
    };
    for (const Case& c : cases) {
        // Cuts the oversized link short in the failure output.
        SCOPED_TRACE(c.link.substr(0, 80));
        EXPECT_EQ(DeepLink::Parse(c.link), c.query);
    }
}

TEST(DeepLink, ALinkWaitsForTheFirstHandlerAndReachesEveryRegisteredOne) {
    DeepLink::Reset();
    DeepLink::Receive("velmora://login?e=a&o=1");
    std::vector<std::string> seen;
    const DeepLink::HandlerId first = DeepLink::Register([&](const DeepLinkQuery& q) { seen.push_back("1:" + q.at("e")); });
    // The waiting link is delivered during Register, before any further Receive.
    EXPECT_EQ(seen, (std::vector<std::string>{"1:a"}));
    // The first link has already been handed over, so this handler sees only later ones.
    DeepLink::Register([&](const DeepLinkQuery& q) { seen.push_back("2:" + q.at("e")); });
    // Only the second handler may see the next link, which is why "1:b" must not appear.
    DeepLink::Unregister(first);
    DeepLink::Receive("velmora://login?e=b&o=1");
    EXPECT_EQ(seen, (std::vector<std::string>{"1:a", "2:b"}));
    DeepLink::Reset();
}

TEST(DeepLink, ValuesNeverReachTheLog) {
    DeepLink::Reset();
    storage_test::LogCapture log;
    // With a handler present the links are delivered instead of waiting.
    DeepLink::Register([](const DeepLinkQuery&) {});
    // Three paths that may log: a link that is delivered, one whose repeated key is dropped, and
    // one that is not a valid link.
    DeepLink::Receive("velmora://login?token=secret-token-value&e=ada%40velmora.test");
    DeepLink::Receive("velmora://login?token=secret-token-value&token=secret-token-value");
    DeepLink::Receive("velmora:/broken?token=secret-token-value");
    // Without any log line the loop below would pass without checking anything.
    ASSERT_FALSE(log.lines().empty());
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.second.find("secret-token-value"), std::string::npos) << line.second;
        EXPECT_EQ(line.second.find("ada"), std::string::npos) << line.second;
    }
    DeepLink::Reset();
}

}  // namespace
