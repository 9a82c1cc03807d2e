#pragma once

// Starts velmora-content-service on a free loopback port for a test and stops it again. The service
// is told to end with the process that started it, so a test that dies leaves no server behind.
// Link the CMake target velmora_content_service_fixture to get the default binary and sample paths.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace velmora::testing {

class ContentServiceProcess {
public:
#if defined(VELMORA_CONTENT_SERVICE_BIN) && defined(VELMORA_SAMPLE_DIR)
    static std::string DefaultBinary() {
        return VELMORA_CONTENT_SERVICE_BIN;
    }
    static std::string DefaultRoot() {
        return VELMORA_SAMPLE_DIR;
    }

    // The lines a service started with {"--request-log", file} has written so far, oldest first.
    static std::vector<std::string> RequestLogLines(const std::string& file) {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // Starts the service on the generated sample, with extra flags such as {"--slow-ms", "200"}.
    explicit ContentServiceProcess(std::vector<std::string> extraArgs = {})
        : ContentServiceProcess(DefaultBinary(), DefaultRoot(), std::move(extraArgs)) {}
#endif

    ContentServiceProcess(const std::string& binary, const std::string& root,
                          std::vector<std::string> extraArgs) {
        std::vector<std::string> args = {binary, "--root", root, "--port", "0",
                                         "--exit-with-parent", std::to_string(getpid())};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        Start(args);
    }

    ~ContentServiceProcess() {
        Stop();
    }
    ContentServiceProcess(const ContentServiceProcess&) = delete;
    ContentServiceProcess& operator=(const ContentServiceProcess&) = delete;

    bool Started() const {
        return port_ > 0;
    }
    int Port() const {
        return port_;
    }
    pid_t Pid() const {
        return pid_;
    }
    // "http://127.0.0.1:PORT", and the three base addresses the client is configured with.
    std::string BaseUrl() const {
        return "http://127.0.0.1:" + std::to_string(port_);
    }
    std::string ApiUrl() const {
        return BaseUrl() + "/api";
    }
    std::string StorageUrl() const {
        return BaseUrl() + "/storage";
    }
    std::string ImagesUrl() const {
        return BaseUrl() + "/images";
    }
    // Why the service did not start (its first output line, or what went wrong).
    const std::string& Error() const {
        return error_;
    }

    // SIGTERM, then SIGKILL when the process has not ended within five seconds. Returns the exit
    // status as waitpid reports it (-1 when there was no process).
    int Stop() {
        if (pid_ <= 0) {
            return -1;
        }
        kill(pid_, SIGTERM);
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        pid_ = -1;
        port_ = 0;
        if (out_ >= 0) {
            close(out_);
            out_ = -1;
        }
        return status;
    }

private:
    void Start(const std::vector<std::string>& args) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) {
            error_ = "pipe failed";
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        std::vector<char*> argv;
        for (const auto& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&pid_, args[0].c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        out_ = pipeFds[0];
        if (spawned != 0) {
            pid_ = -1;
            error_ = "cannot start " + args[0];
            return;
        }
        const std::string line = ReadLine(std::chrono::seconds(20));
        const std::string prefix = "listening on 127.0.0.1:";
        if (line.rfind(prefix, 0) == 0) {
            port_ = std::atoi(line.c_str() + prefix.size());
        }
        if (port_ <= 0) {
            error_ = line.empty() ? "the service printed no port" : line;
            Stop();
        }
    }

    std::string ReadLine(std::chrono::seconds timeout) {
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd fd{out_, POLLIN, 0};
            if (poll(&fd, 1, 100) <= 0) {
                continue;
            }
            char c = 0;
            if (read(out_, &c, 1) != 1) {
                break;  // the process ended without a full line
            }
            if (c == '\n') {
                return line;
            }
            line += c;
        }
        return line;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    int port_ = 0;
    std::string error_;
};

}  // namespace velmora::testing
