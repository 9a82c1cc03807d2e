#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

enum class DeviceOrientation {
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    FaceUp,
    FaceDown,
};

enum class DevicePermission { Camera, Microphone };

struct SafeArea {
    float x = 0.0F;
    float y = 0.0F;
    float width = 0.0F;
    float height = 0.0F;

    friend bool operator==(const SafeArea&, const SafeArea&) = default;
};

// One entry of the system's interface list, as far as reachability cares. An interface with
// several addresses appears once for each of them.
struct NetworkInterface {
    std::string name;
    bool up = false;            // IFF_UP: switched on
    bool running = false;       // IFF_RUNNING: has a carrier or a joined network
    bool loopback = false;      // IFF_LOOPBACK
    bool hasIpAddress = false;  // this entry holds an IPv4 or IPv6 address
};

// The device services on the desktop: values a phone would report, with desktop defaults that
// tests and command-line flags can set. Main thread only. Reset() brings back the defaults.
class Device {
public:
    static void Reset();

    // --- Network. A test's override wins. Otherwise the device counts as reachable via the local
    // network when the content service lives on this machine (a loopback service address) or when
    // an interface other than loopback is up and running with an IPv4 or IPv6 address, and as
    // NotReachable when only loopback is. The interface list is read at each call.
    static NetworkReachability InternetReachability();
    static void SetReachabilityOverride(NetworkReachability reachability);
    // The content service's address ("http://127.0.0.1:8080/api") or host ("localhost", "[::1]").
    // Empty until set.
    static void SetServiceAddress(std::string_view urlOrHost);
    // True when the host of the address, or the bare host, is 127.0.0.0/8, ::1 or "localhost".
    static bool IsLoopbackHost(std::string_view urlOrHost);
    // The system's interface list (getifaddrs); empty, with a warning, when it cannot be read.
    static std::vector<NetworkInterface> NetworkInterfaces();
    // What InternetReachability answers for these interfaces, service address and override.
    static NetworkReachability ReachabilityOf(const std::vector<NetworkInterface>& interfaces,
                                              std::string_view serviceAddress,
                                              std::optional<NetworkReachability> override);

    // --- Orientation: Unknown until set.
    static DeviceOrientation Orientation();
    static void SetOrientation(DeviceOrientation orientation);

    // --- Model: the machine's product name, else "Linux Desktop".
    static const std::string& Model();
    static void SetModel(std::string model);

    // --- Unique id: a random 32-hex-digit id kept in the file "device-id" of the given folder,
    // so it stays the same for one data folder. Nothing of the machine's own identity is used.
    static std::string UniqueIdentifier(const std::filesystem::path& dataDirectory);

    // --- Screen: 1280 x 720 with the whole screen safe, unless set. A safe area that was never
    // set follows the screen size.
    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);
    static SafeArea ScreenSafeArea();
    static void SetSafeArea(SafeArea area);

    // --- Sleep time-out and vibration have no effect on the desktop; the calls are recorded.
    static void SetSleepTimeout(int timeout);
    static int SleepTimeout();
    static void Vibrate();
    static int VibrationCount();

    // --- Permissions: the desktop grants both unless a test sets another answer. A request is
    // answered at once with that answer.
    static bool HasPermission(DevicePermission permission);
    static bool RequestPermission(DevicePermission permission);
    static void SetPermissionAnswer(DevicePermission permission, bool granted);
    static int PermissionRequestCount(DevicePermission permission);

    // --- Capture devices by name: the desktop reports one camera and one microphone unless a test
    // sets other lists.
    static std::vector<std::string> CameraNames();
    static std::vector<std::string> MicrophoneNames();
    static void SetCaptureDevices(std::vector<std::string> cameras, std::vector<std::string> microphones);

    // --- The app's page in the system settings: the desktop has none; the call is logged and
    // counted.
    static void OpenAppSettings();
    static int AppSettingsOpenCount();

    // --- External addresses: "mailto:", "tel:", "http:" and "https:" are handed to the launcher
    // ("xdg-open" unless set) as its one argument, without a shell; anything else is refused.
    // True when the launcher was started.
    static bool OpenUrl(std::string_view url);
    static void SetUrlLauncher(std::string program);
};

}  // namespace engine
