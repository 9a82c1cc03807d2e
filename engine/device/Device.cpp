/*
 * Answers device questions from one process-wide record of settings, which starts with desktop
 * defaults and is changed by the setters. Four services reach outside it: the interface list, the
 * machine's model, the id file and the launcher for addresses. The network answer combines the
 * interface list with the service address unless an override is set. The model is read once and
 * then kept, while the id file is looked up at each request. Nothing here locks the record.
 */
#include "engine/device/Device.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <system_error>
#include <thread>

#include "engine/log/Log.h"

extern char** environ;  // NOLINT: the process environment handed to the launched program

namespace engine {

namespace {

constexpr int kDefaultScreenWidth = 1280;
constexpr int kDefaultScreenHeight = 720;
constexpr std::string_view kDeviceIdFile = "device-id";
constexpr std::size_t kDeviceIdDigits = 32;

// An empty optional means "not set": reachability is then worked out, the model read from the
// machine and the safe area taken from the screen size. Reset relies on these initializers as the
// full set of defaults.
struct DeviceState {
    std::optional<NetworkReachability> reachabilityOverride;
    std::string serviceAddress;
    DeviceOrientation orientation = DeviceOrientation::Unknown;
    std::optional<std::string> model;
    int screenWidth = kDefaultScreenWidth;
    int screenHeight = kDefaultScreenHeight;
    std::optional<SafeArea> safeArea;
    int sleepTimeout = 0;
    int vibrations = 0;
    // Both arrays are indexed by DevicePermission's order, Camera 0 and Microphone 1; a new
    // enumerator needs longer arrays here.
    std::array<bool, 2> permissionAnswers{true, true};
    std::array<int, 2> permissionRequests{0, 0};
    int settingsOpened = 0;
    std::string urlLauncher = "xdg-open";
    std::vector<std::string> cameras{"Desktop Camera"};
    std::vector<std::string> microphones{"Default Microphone"};
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

std::size_t Index(DevicePermission permission) {
    return static_cast<std::size_t>(permission);
}

// Cuts bytes up to and including the space character from both ends, line ends among them. The
// test takes unsigned char, so UTF-8 bytes from 0x80 up count as text. Text of blanks alone is
// emptied by the first erase.
std::string Trimmed(std::string text) {
    const auto notSpace = [](unsigned char c) { return c > ' '; };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

// A file that cannot be opened reads as empty text, which the callers treat as no value.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::string MachineModel() {
    std::string name = Trimmed(ReadFile("/sys/devices/virtual/dmi/id/product_name"));
    return name.empty() ? "Linux Desktop" : name;
}

// Accepts the form RandomHex writes, so a shorter, longer or upper-case text is rejected.
bool IsDeviceId(std::string_view text) {
    return text.size() == kDeviceIdDigits && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string RandomHex(std::size_t digits) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device source;
    std::string text(digits, '0');
    for (char& c : text)
        c = kHex[source() & 0x0F];
    return text;
}

// Writes under a temporary name and renames, so a reader never finds a half-written id.
bool StoreDeviceId(const std::filesystem::path& folder, const std::string& id) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The temporary file lies in the same folder because a rename cannot cross file systems; the
    // random ending keeps two writers off one another's file.
    const std::filesystem::path temporary = folder / ("." + std::string(kDeviceIdFile) + "." + RandomHex(8));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << id << '\n';
        // Closing flushes the buffer, so a full disk shows in the stream's state before the rename
        // puts the file in place.
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, folder / kDeviceIdFile, ec);
    if (ec)
        std::filesystem::remove(temporary, ec);
    return !ec;
}

// The address's scheme in lower case, or empty when it has none.
std::string SchemeOf(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return {};
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        if (!letter && !(i > 0 && other))
            return {};
        scheme += static_cast<char>(std::tolower(c));
    }
    return scheme;
}

// The host of "scheme://user@host:port/path", of "host:port" or of a bare host, without the
// brackets of an IPv6 literal.
std::string_view HostOf(std::string_view address) {
    if (const std::size_t scheme = address.find("://"); scheme != std::string_view::npos)
        address.remove_prefix(scheme + 3);
    address = address.substr(0, address.find_first_of("/?#"));
    if (const std::size_t at = address.rfind('@'); at != std::string_view::npos)
        address.remove_prefix(at + 1);
    if (address.starts_with('[')) {
        const std::size_t close = address.find(']');
        // "[::1]:8080" has its closing bracket at index 4, so three characters from index 1
        // remain: "::1". An unclosed bracket gives an empty host.
        return close == std::string_view::npos ? std::string_view{} : address.substr(1, close - 1);
    }
    // More than one colon: an IPv6 literal without brackets, which has no port.
    if (address.find(':') != address.rfind(':'))
        return address;
    return address.substr(0, address.find(':'));
}

// Judged per entry: an interface's link-layer entry has no IP address and does not count, while
// its IPv4 or IPv6 entry can.
bool IsLocalNetwork(const NetworkInterface& interface) {
    return interface.up && interface.running && !interface.loopback && interface.hasIpAddress;
}

bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, UTF-8 bytes would be negative and fall below 0x20 without the
        // cast.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

}  // namespace

void Device::Reset() {
    State() = DeviceState{};
}

NetworkReachability Device::InternetReachability() {
    const DeviceState& state = State();
    // Reading the interfaces costs a system call (every fetch asks): skip it when overridden.
    if (state.reachabilityOverride)
        return *state.reachabilityOverride;
    return ReachabilityOf(NetworkInterfaces(), state.serviceAddress, state.reachabilityOverride);
}

void Device::SetReachabilityOverride(NetworkReachability reachability) {
    State().reachabilityOverride = reachability;
}

void Device::SetServiceAddress(std::string_view urlOrHost) {
    State().serviceAddress = urlOrHost;
}

bool Device::IsLoopbackHost(std::string_view urlOrHost) {
    std::string host(HostOf(urlOrHost));
    std::transform(host.begin(), host.end(), host.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    in_addr v4{};
    in6_addr v6{};
    return host == "localhost" ||
           (inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127) ||
           (inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6));
}

std::vector<NetworkInterface> Device::NetworkInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        Log::Warning(std::string("The network interfaces cannot be read: ") + std::strerror(errno));
        return {};
    }
    std::vector<NetworkInterface> interfaces;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        // getifaddrs may list an interface with a null ifa_addr; it is kept, but counts as having
        // no IP address.
        const int family = entry->ifa_addr != nullptr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        interfaces.push_back({.name = entry->ifa_name != nullptr ? entry->ifa_name : "",
                              .up = (entry->ifa_flags & IFF_UP) != 0,
                              .running = (entry->ifa_flags & IFF_RUNNING) != 0,
                              .loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0,
                              .hasIpAddress = family == AF_INET || family == AF_INET6});
    }
    // The names were copied into strings above; one call frees the whole list.
    freeifaddrs(list);
    return interfaces;
}

NetworkReachability Device::ReachabilityOf(const std::vector<NetworkInterface>& interfaces,
                                           std::string_view serviceAddress,
                                           std::optional<NetworkReachability> override) {
    // ReachableViaCarrierDataNetwork can come only from an override, since the interfaces are not
    // told apart by kind.
    if (override)
        return *override;
    // The embedded default service runs on this machine, so it answers without any network.
    if (IsLoopbackHost(serviceAddress) || std::any_of(interfaces.begin(), interfaces.end(), IsLocalNetwork))
        return NetworkReachability::ReachableViaLocalAreaNetwork;
    return NetworkReachability::NotReachable;
}

DeviceOrientation Device::Orientation() {
    return State().orientation;
}

void Device::SetOrientation(DeviceOrientation orientation) {
    State().orientation = orientation;
}

const std::string& Device::Model() {
    std::optional<std::string>& model = State().model;
    if (!model)
        model = MachineModel();
    // The reference points into the shared state: SetModel changes the text behind it and Reset
    // ends its life, so copy what must last.
    return *model;
}

void Device::SetModel(std::string model) {
    State().model = std::move(model);
}

std::string Device::UniqueIdentifier(const std::filesystem::path& dataDirectory) {
    // Trimming removes the newline StoreDeviceId adds. A missing or damaged file fails the check
    // below, and a new id is then made.
    const std::string stored = Trimmed(ReadFile(dataDirectory / kDeviceIdFile));
    if (IsDeviceId(stored))
        return stored;
    const std::string id = RandomHex(kDeviceIdDigits);
    if (!StoreDeviceId(dataDirectory, id)) {
        Log::Warning("The device id cannot be stored in " + dataDirectory.string() +
                     "; it will change next time");
    }
    return id;
}

int Device::ScreenWidth() {
    return State().screenWidth;
}

int Device::ScreenHeight() {
    return State().screenHeight;
}

void Device::SetScreenSize(int width, int height) {
    // Both sizes are refused together, so a bad height never leaves a new width behind.
    if (width <= 0 || height <= 0) {
        Log::Warning("Screen size ignored: " + std::to_string(width) + " x " + std::to_string(height));
        return;
    }
    State().screenWidth = width;
    State().screenHeight = height;
}

SafeArea Device::ScreenSafeArea() {
    const DeviceState& state = State();
    // After SetScreenSize(1920, 1080) this is 0, 0, 1920, 1080, until SetSafeArea fixes an area
    // that later size changes leave alone.
    return state.safeArea.value_or(
        SafeArea{0.0F, 0.0F, static_cast<float>(state.screenWidth), static_cast<float>(state.screenHeight)});
}

void Device::SetSafeArea(SafeArea area) {
    State().safeArea = area;
}

void Device::SetSleepTimeout(int timeout) {
    State().sleepTimeout = timeout;
}

int Device::SleepTimeout() {
    return State().sleepTimeout;
}

void Device::Vibrate() {
    ++State().vibrations;
}

int Device::VibrationCount() {
    return State().vibrations;
}

std::vector<std::string> Device::CameraNames() { return State().cameras; }
std::vector<std::string> Device::MicrophoneNames() { return State().microphones; }

void Device::SetCaptureDevices(std::vector<std::string> cameras, std::vector<std::string> microphones) {
    State().cameras = std::move(cameras);
    State().microphones = std::move(microphones);
}

bool Device::HasPermission(DevicePermission permission) {
    return State().permissionAnswers[Index(permission)];
}

bool Device::RequestPermission(DevicePermission permission) {
    // Counts repeated and refused requests alike; HasPermission answers without counting.
    ++State().permissionRequests[Index(permission)];
    return HasPermission(permission);
}

void Device::SetPermissionAnswer(DevicePermission permission, bool granted) {
    State().permissionAnswers[Index(permission)] = granted;
}

int Device::PermissionRequestCount(DevicePermission permission) {
    return State().permissionRequests[Index(permission)];
}

void Device::OpenAppSettings() {
    Log::Info("The app's settings page was asked for; the desktop has none");
    ++State().settingsOpened;
}

int Device::AppSettingsOpenCount() {
    return State().settingsOpened;
}

bool Device::OpenUrl(std::string_view url) {
    const std::string scheme = SchemeOf(url);
    // The scheme is in lower case by now, so "HTTP:" passes. It also starts with a letter, so the
    // launcher cannot take the argument for an option starting with "-".
    if (scheme != "mailto" && scheme != "tel" && scheme != "http" && scheme != "https") {
        Log::Warning(scheme.empty() ? std::string("Refused to open an address without a scheme")
                                    : "Refused to open an address of the kind \"" + scheme + "\"");
        return false;
    }
    if (HasControlCharacter(url)) {
        Log::Warning("Refused to open an address with control characters");
        return false;
    }
    // posix_spawnp wants writable, NUL-terminated strings, which a string_view does not promise,
    // so both are copied.
    std::string program = State().urlLauncher;
    std::string argument(url);
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ);
    // posix_spawnp returns its error number instead of setting errno. Success says that the
    // launcher started, not that it opened the address.
    if (error != 0) {
        Log::Error("Cannot start " + program + ": " + std::strerror(error));
        return false;
    }
    // The launcher may run as long as the program it opens; reap it off the main thread.
    std::thread([child] {
        int status = 0;
        // A signal can interrupt waitpid, so it is tried again; without a finished wait the ended
        // child would stay as a zombie. The process id is captured by value because OpenUrl may
        // return first.
        while (waitpid(child, &status, 0) == -1 && errno == EINTR) {
        }
    }).detach();
    return true;
}

void Device::SetUrlLauncher(std::string program) {
    State().urlLauncher = std::move(program);
}

}  // namespace engine
