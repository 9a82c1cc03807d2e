/*
 * Covers the shell's start-up options, the tablet switch and a sign-in link, from argument list to
 * visible effect. A table drives CommandLine::Parse, then ApplyShellOptions is called directly and
 * its result is read back through XRUtility and DeepLink. Device and DeepLink hold state that
 * outlives a test, so the fixture resets both afterwards.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ui/ShellAssembly.h"
#include "core/platform/XRUtility.h"
#include "engine/device/DeepLink.h"
#include "engine/device/Device.h"

namespace {

using velmora::app::CommandLine;

class ShellOptions : public ::testing::Test {
protected:
    void TearDown() override {
        engine::Device::Reset();
        engine::DeepLink::Reset();
    }
};

TEST_F(ShellOptions, TabletAndLinkAreParsedAndAMissingLinkIsAnError) {
    struct Case {
        std::vector<std::string> args;
        bool parses;
        bool tablet;
        std::string link;
    };
    const std::vector<Case> cases = {
        {{}, true, false, ""},
        {{"--tablet"}, true, true, ""},
        {{"--link", "velmora://login?e=a&o=1"}, true, false, "velmora://login?e=a&o=1"},
        {{"--tablet", "--link", "velmora://login?token=t"}, true, true, "velmora://login?token=t"},
        {{"--link"}, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        std::string error;
        const std::optional<CommandLine> line = CommandLine::Parse(c.args, error);
        // A refused list carries no options, so the lone "--link" row ends at the continue below.
        // For the others the parser's error text is printed if the outcome differs.
        ASSERT_EQ(line.has_value(), c.parses) << error;
        if (!line)
            continue;
        EXPECT_EQ(line->tablet, c.tablet);
        EXPECT_EQ(line->link, c.link);
    }
}

TEST_F(ShellOptions, UnderTabletTheDeviceIsATabletAndTheLinkWaitsForItsHandler) {
    // Pins the type before the call, so the iPad seen afterwards must come from the tablet option.
    EXPECT_EQ(velmora::XRUtility::GetDeviceType(), velmora::DeviceType::None);
    velmora::app::ApplyShellOptions(true, "velmora://login?e=ada%40velmora.test&o=482913");
    EXPECT_EQ(velmora::XRUtility::GetDeviceType(), velmora::DeviceType::iPad);
    std::vector<engine::DeepLinkQuery> seen;
    // No handler existed when the link was applied, so a call on registering shows that it was
    // held. The address arrives decoded: %40 has become @. The handler refers to the local vector,
    // so no link may be delivered once the body returns.
    engine::DeepLink::Register([&](const engine::DeepLinkQuery& query) { seen.push_back(query); });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].at("e"), "ada@velmora.test");
}

}  // namespace
