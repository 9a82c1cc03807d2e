// velmora-content-service --root DIR --port N [fault flags] [--request-log FILE] [--exit-with-parent PID]
// [--data DIR]:
// serves the sample content on 127.0.0.1. The first line on stdout is "listening on 127.0.0.1:PORT";
// SIGTERM or SIGINT stops it, and so does the end of process PID when it started the service. With
// --request-log, each request is appended to FILE as "METHOD TARGET" plus " token=VALUE" when it
// carries a token, written before the reply is sent. With --data, stored placements are kept in DIR
// across restarts.
#include "tools/content-service/ContentCatalog.h"
#include "tools/content-service/ContentService.h"
#include "tools/content-service/ServiceOptions.h"

#include <pthread.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <thread>

namespace {

// Stops the service (through the signal thread) once `parent` is no longer its parent, which is
// also true at once when the parent ended before the service got here. Polled, because
// PR_SET_PDEATHSIG fires when the thread that started the service ends, not its process.
void StopWithParent(pid_t parent) {
    std::thread([parent] {
        while (getppid() == parent) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        kill(getpid(), SIGTERM);
    }).detach();
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = velmora::content::ServiceOptions::Parse(argc, argv, &error);
    if (!options) {
        std::cerr << error << "\n";
        return 2;
    }
    auto catalog = velmora::content::ContentCatalog::Load(options->root, &error);
    if (!catalog) {
        std::cerr << "velmora-content-service: " << error << "\n";
        return 1;
    }
    if (!options->requestLog.empty() && !std::ofstream(options->requestLog, std::ios::app)) {
        std::cerr << "velmora-content-service: cannot open the request log " << options->requestLog << "\n";
        return 1;
    }

    // Signals are taken by one waiting thread, so that stopping runs outside a signal handler.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // The service reads its stored records when it is made; a data folder it cannot use ends it.
    std::optional<velmora::content::ContentService> made;
    try {
        made.emplace(std::move(*catalog), *options);
    } catch (const std::exception& failure) {
        std::cerr << "velmora-content-service: " << failure.what() << "\n";
        return 1;
    }
    velmora::content::ContentService& service = *made;
    const int port = service.Bind(options->port);
    if (port <= 0) {
        std::cerr << "velmora-content-service: cannot bind 127.0.0.1:" << options->port << "\n";
        return 1;
    }
    std::cout << "listening on 127.0.0.1:" << port << std::endl;

    std::thread stopper([&service, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        service.Stop();
    });
    if (options->exitWithParent > 0) {
        StopWithParent(options->exitWithParent);
    }
    const bool served = service.Listen();
    if (!served) {
        // Listen failed on its own: release the waiting thread.
        pthread_kill(stopper.native_handle(), SIGTERM);
    }
    stopper.join();
    return served ? 0 : 1;
}
