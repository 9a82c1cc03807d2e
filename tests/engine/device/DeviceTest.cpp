/*
 * Checks Device, a set of static functions for the screen, permissions, network reachability, a
 * stored identifier and opening addresses. Its settings are shared by the whole process, so
 * DeviceTest resets them before and after each test. The reachability rules are also tested as
 * plain functions that take their inputs as arguments. OpenUrlTest replaces the launcher with a
 * probe program that writes the arguments it receives to a file, which the tests then read back.
 */
#include "engine/device/Device.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Owns a fresh directory with a random name and removes it, with its contents, when it goes out of
// scope.
class TempDir {
public:
    TempDir() {
        std::random_device random;
        path_ = fs::temp_directory_path() /
                ("device-test-" + std::to_string(random()) + std::to_string(random()));
        fs::create_directories(path_);
    }
    ~TempDir() {
        // The overload with an error code does not throw on a file system error, which matters in
        // a destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// Returns an empty string when the file cannot be opened, so callers need no separate check for
// its existence.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override { Device::Reset(); }
    void TearDown() override { Device::Reset(); }
};

TEST_F(DeviceTest, DesktopDefaults) {
    EXPECT_EQ(Device::Orientation(), DeviceOrientation::Unknown);
    EXPECT_FALSE(Device::Model().empty());
    EXPECT_EQ(Device::ScreenWidth(), 1280);
    EXPECT_EQ(Device::ScreenHeight(), 720);
    // With no safe area set, it covers the whole screen.
    EXPECT_EQ(Device::ScreenSafeArea(), (SafeArea{0, 0, 1280, 720}));
    EXPECT_TRUE(Device::HasPermission(DevicePermission::Camera));
    EXPECT_TRUE(Device::HasPermission(DevicePermission::Microphone));
}

TEST_F(DeviceTest, ReachabilityAndOrientationRoundTrip) {
    for (const auto reachability :
         {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
          NetworkReachability::ReachableViaLocalAreaNetwork}) {
        Device::SetReachabilityOverride(reachability);
        EXPECT_EQ(Device::InternetReachability(), reachability);
    }
    for (const auto orientation :
         {DeviceOrientation::Portrait, DeviceOrientation::PortraitUpsideDown,
          DeviceOrientation::LandscapeLeft, DeviceOrientation::LandscapeRight, DeviceOrientation::FaceUp,
          DeviceOrientation::FaceDown, DeviceOrientation::Unknown}) {
        Device::SetOrientation(orientation);
        EXPECT_EQ(Device::Orientation(), orientation);
    }
}

// The interfaces, the service address and the override are passed in, so the result does not
// depend on the machine that runs the test.
TEST(ReachabilityTest, FollowsTheInterfacesTheServiceHostAndTheOverride) {
    constexpr auto kNone = NetworkReachability::NotReachable;
    constexpr auto kLan = NetworkReachability::ReachableViaLocalAreaNetwork;
    constexpr auto kCarrier = NetworkReachability::ReachableViaCarrierDataNetwork;
    // Each interface after eth lacks something it needs to count: wifiDown is not up, noCarrier is
    // up but not running, and linkLayer has no IP address. Flags that are not named keep their
    // defaults.
    const NetworkInterface lo{
        .name = "lo", .up = true, .running = true, .loopback = true, .hasIpAddress = true};
    const NetworkInterface eth{.name = "eth0", .up = true, .running = true, .hasIpAddress = true};
    const NetworkInterface wifiDown{.name = "wlan0", .hasIpAddress = true};
    const NetworkInterface noCarrier{.name = "eth1", .up = true, .hasIpAddress = true};
    const NetworkInterface linkLayer{.name = "eth0", .up = true, .running = true};  // its AF_PACKET entry
    const struct {
        const char* name;
        std::vector<NetworkInterface> interfaces;
        const char* service;
        std::optional<NetworkReachability> override;
        NetworkReachability expected;
    } cases[] = {
        {"no interfaces", {}, "", {}, kNone},
        {"only loopback up", {lo}, "", {}, kNone},
        {"ethernet up", {lo, eth}, "", {}, kLan},
        {"wifi down", {lo, wifiDown}, "", {}, kNone},
        {"up without a carrier", {lo, noCarrier}, "", {}, kNone},
        {"up without an IP address", {lo, linkLayer}, "", {}, kNone},
        {"service on 127.0.0.1", {}, "http://127.0.0.1:8080/api", {}, kLan},
        {"service on localhost", {}, "localhost", {}, kLan},
        {"service on [::1]", {}, "http://[::1]:8080/", {}, kLan},
        {"service elsewhere", {lo}, "https://content.example.com/api", {}, kNone},
        {"override over a network", {lo, eth}, "", kNone, kNone},
        {"override over a loopback service", {}, "localhost", kNone, kNone},
        {"override with no network", {lo}, "", kCarrier, kCarrier},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Device::ReachabilityOf(c.interfaces, c.service, c.override), c.expected);
    }
}

TEST(ReachabilityTest, LoopbackHostsAreToldFromAddressesOrBareHosts) {
    // Any 127.x.x.x address counts, as do ::1 and localhost in any letter case, with or without
    // scheme, port, path or user details.
    for (const char* address : {"127.0.0.1", "127.255.0.9", "http://127.0.0.1:8080/x", "::1", "[::1]",
                                "http://[::1]:80/", "localhost", "LocalHost", "localhost:8080",
                                "http://localhost:5000/api?x=1", "https://user:pw@127.0.0.1/"}) {
        EXPECT_TRUE(Device::IsLoopbackHost(address)) << address;
    }
    // The host itself must be loopback: a longer name that starts like one, or a loopback address
    // in the query or path, does not count. An unclosed bracket is refused too.
    for (const char* address :
         {"", "128.0.0.1", "http://10.0.0.1/", "example.com", "http://localhost.example.com/",
          "http://127.0.0.1.example.com/", "http://example.com/?next=http://127.0.0.1/",
          "http://example.com/@localhost", "::2", "[::1"}) {
        EXPECT_FALSE(Device::IsLoopbackHost(address)) << address;
    }
}

TEST_F(DeviceTest, ReachabilityReadsTheSystemsInterfaces) {
    const std::vector<NetworkInterface> interfaces = Device::NetworkInterfaces();
    // Needs a system whose loopback interface is called "lo".
    EXPECT_TRUE(std::any_of(interfaces.begin(), interfaces.end(), [](const NetworkInterface& i) {
        return i.name == "lo" && i.loopback && i.up && i.hasIpAddress;
    }));
    // After Reset there is neither a service address nor an override, so the answer must follow
    // from the interfaces alone.
    EXPECT_EQ(Device::InternetReachability(), Device::ReachabilityOf(interfaces, "", std::nullopt));

    Device::SetServiceAddress("http://127.0.0.1:8080/");
    EXPECT_EQ(Device::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    // The override wins over the loopback service address that is still set.
    Device::SetReachabilityOverride(NetworkReachability::NotReachable);
    EXPECT_EQ(Device::InternetReachability(), NetworkReachability::NotReachable);
}

TEST_F(DeviceTest, ModelIsSettableAndResetRestoresTheMachines) {
    // Read before the change, since the machine's own model is not known in advance.
    const std::string machine = Device::Model();
    Device::SetModel("iPad8,1");
    EXPECT_EQ(Device::Model(), "iPad8,1");
    Device::Reset();
    EXPECT_EQ(Device::Model(), machine);
}

TEST_F(DeviceTest, SafeAreaFollowsTheScreenUntilSet) {
    Device::SetScreenSize(1920, 1080);
    EXPECT_EQ(Device::ScreenSafeArea(), (SafeArea{0, 0, 1920, 1080}));

    const SafeArea notch{0, 40, 1920, 1000};
    Device::SetSafeArea(notch);
    // An explicit safe area is neither scaled nor clipped to a new screen size: 1920 by 1000
    // stays, although the screen is now 800 by 600.
    Device::SetScreenSize(800, 600);
    EXPECT_EQ(Device::ScreenWidth(), 800);
    EXPECT_EQ(Device::ScreenSafeArea(), notch);

    // Sizes with a zero or negative side are ignored, so 800 by 600 remains.
    Device::SetScreenSize(0, 600);
    Device::SetScreenSize(800, -1);
    EXPECT_EQ(Device::ScreenWidth(), 800);
    EXPECT_EQ(Device::ScreenHeight(), 600);
}

TEST_F(DeviceTest, PermissionAnswersArePerPermissionAndRequestsAreCounted) {
    Device::SetPermissionAnswer(DevicePermission::Camera, false);
    EXPECT_FALSE(Device::HasPermission(DevicePermission::Camera));
    EXPECT_TRUE(Device::HasPermission(DevicePermission::Microphone));
    // A request returns the answer that was set and does not grant the permission.
    EXPECT_FALSE(Device::RequestPermission(DevicePermission::Camera));
    EXPECT_TRUE(Device::RequestPermission(DevicePermission::Microphone));
    // Only the camera request counts: the HasPermission calls and the microphone request leave
    // this counter at 1.
    EXPECT_EQ(Device::PermissionRequestCount(DevicePermission::Camera), 1);

    Device::SetPermissionAnswer(DevicePermission::Camera, true);
    EXPECT_TRUE(Device::HasPermission(DevicePermission::Camera));
}

TEST_F(DeviceTest, StandInCallsAreRecorded) {
    Device::OpenAppSettings();
    Device::OpenAppSettings();
    Device::Vibrate();
    Device::SetSleepTimeout(-1);
    EXPECT_EQ(Device::AppSettingsOpenCount(), 2);
    EXPECT_EQ(Device::VibrationCount(), 1);
    EXPECT_EQ(Device::SleepTimeout(), -1);
}

// Accepts exactly 32 lower-case hex digits; an upper-case letter or a trailing newline fails.
bool IsHexId(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST_F(DeviceTest, UniqueIdentifierIsStablePerDataDirectory) {
    TempDir first;
    TempDir second;
    const std::string id = Device::UniqueIdentifier(first.Path());
    EXPECT_TRUE(IsHexId(id)) << id;
    // The second call on the same directory must return the same identifier, while another
    // directory gets its own.
    EXPECT_EQ(Device::UniqueIdentifier(first.Path()), id);
    EXPECT_NE(Device::UniqueIdentifier(second.Path()), id);

    const std::string machineId = ReadAll("/etc/machine-id");
    // The check is skipped where the file is absent or empty. Otherwise the identifier must not be
    // the machine's own id passed on unchanged.
    if (!machineId.empty()) {
        EXPECT_EQ(machineId.find(id), std::string::npos);
    }
}

TEST_F(DeviceTest, UniqueIdentifierReplacesADamagedFile) {
    TempDir dir;
    // Puts invalid content in the file that holds the identifier. The first call must replace it,
    // and the second shows that the replacement is kept.
    std::ofstream(dir.Path() / "device-id") << "not an id";
    const std::string id = Device::UniqueIdentifier(dir.Path());
    EXPECT_TRUE(IsHexId(id)) << id;
    EXPECT_EQ(Device::UniqueIdentifier(dir.Path()), id);
}

TEST_F(DeviceTest, UniqueIdentifierStillAnswersWhenItCannotBeStored) {
    TempDir dir;
    std::ofstream(dir.Path() / "file") << "x";
    // The parent of this path is a regular file, so no directory can be created there and nothing
    // can be stored.
    EXPECT_TRUE(IsHexId(Device::UniqueIdentifier(dir.Path() / "file" / "below")));
}

class OpenUrlTest : public DeviceTest {
protected:
    void SetUp() override {
        // The base class resets Device first, so the launcher set below stays in place for the
        // test.
        DeviceTest::SetUp();
        out_ = dir_.Path() / "arguments";
        // Tells the probe where to write. It is set before any launch so that the child process
        // inherits it.
        setenv("URL_PROBE_OUT", out_.c_str(), 1);
        Device::SetUrlLauncher(URL_PROBE_PATH);
    }

    // The arguments the probe received, or none when it did not run within a few seconds.
    std::vector<std::string> LaunchedArguments() {
        // The probe runs as a separate process, so its file may appear some time after OpenUrl
        // returns. The loop looks for it every 5 ms until the deadline.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!fs::exists(out_) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::ifstream in(out_);
        // Stays 0 when the file never appeared, which makes the result an empty list.
        std::size_t count = 0;
        in >> count;
        // Skips the line break after the count; otherwise the first getline would return an empty
        // argument.
        in.ignore();
        std::vector<std::string> arguments(count);
        for (auto& argument : arguments)
            std::getline(in, argument);
        // Removes the file so that the next call waits for its own launch instead of reading this
        // result again.
        fs::remove(out_);
        return arguments;
    }

    TempDir dir_;
    fs::path out_;
};

TEST_F(OpenUrlTest, RefusesEverySchemeButMailPhoneAndWeb) {
    // Besides other schemes, the list has addresses without a scheme, schemes that do not start
    // with a letter, and web addresses that contain a line break or an escape character.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://127.0.0.1/x",
                            "smb://host/share", "", "no scheme here", ":http://x", "-http://x", "1http://x",
                            "http://x\nrm -rf /", "https://x/\x1b[2J"}) {
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
    }
    EXPECT_FALSE(fs::exists(out_));
}

TEST_F(OpenUrlTest, HandsTheAddressOverAsOneArgument) {
    const fs::path marker = dir_.Path() / "shell-ran";
    // Holds a semicolon, $(...), backquotes, quotes and a pipe. A shell that interpreted the text
    // would create the marker file.
    const std::string hostile = "http://127.0.0.1/a;touch " + marker.string() + ";b=$(touch " +
                                marker.string() + ")&c=`touch " + marker.string() + "`'\"|x";
    for (const std::string& url :
         {std::string("mailto:someone@example.com?subject=Hi there"), std::string("tel:+44 20 7946 0000"),
          std::string("HTTPS://example.com/"), hostile}) {
        ASSERT_TRUE(Device::OpenUrl(url)) << url;
        // Exactly one argument, equal to the input, shows that spaces do not split the address and
        // that nothing is rewritten, not even the upper-case scheme.
        EXPECT_EQ(LaunchedArguments(), std::vector<std::string>{url});
    }
    EXPECT_FALSE(fs::exists(marker));
}

TEST_F(OpenUrlTest, AMissingLauncherIsReported) {
    // The address is an accepted one, so the failure can only come from the launcher that does not
    // exist.
    Device::SetUrlLauncher((dir_.Path() / "no-such-launcher").string());
    EXPECT_FALSE(Device::OpenUrl("https://example.com/"));
}

}  // namespace
}  // namespace engine
