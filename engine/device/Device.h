#pragma once

#include <filesystem>
#include <string>
#include <vector>
#include <string_view>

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

// The device services on the desktop: values a phone would report, with desktop defaults that
// tests and command-line flags can set. Main thread only. Reset() brings back the defaults.
class Device {
public:
    static void Reset();

    // --- Network: reachable via the local network unless overridden.
    static NetworkReachability InternetReachability();
    static void SetReachabilityOverride(NetworkReachability reachability);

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
