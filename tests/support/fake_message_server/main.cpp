// The fake message server as a program: prints its port and serves until
// standard input ends, then prints every client frame's command.
//
//   fake_message_server [RESULT]   accepts every login with RESULT (default 1)
//   fake_message_server --demo     accepts one known login, printed on the
//                                  console, refuses others, plays the demo
//                                  scene after each accepted login, and serves
//                                  until it is interrupted, terminated or hung
//                                  up; its web host, started first, serves the
//                                  pages, faces, uploads and translations of
//                                  the same account, and logs each request
//
// Whatever ends it short of a kill, an error included, the demo removes its
// upload folder on the way out.

#include "tests/support/demo_host/DemoWebHost.h"
#include "tests/support/fake_message_server/DemoScene.h"
#include "tests/support/fake_message_server/FakeMessageServer.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <signal.h>
#include <string>

namespace {

constexpr const char* kDemoEnterprise = "demo";
constexpr const char* kDemoUser = "operator";
constexpr const char* kDemoPassword = "demo123";
// The upper-case MD5 of user and password as the client sends it.
constexpr const char* kDemoDigest = "84687D2A039A674FEF95454AA8CBD5C2";

void waitForStdinEnd() {
    for (std::string line; std::getline(std::cin, line);) {
    }
}

sigset_t terminationSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGHUP);
    return signals;
}

void waitForTermination() {
    sigset_t signals = terminationSignals();
    int received = 0;
    sigwait(&signals, &received);
}

int serve(int argc, char** argv) {
    const bool demo = argc > 1 && std::string(argv[1]) == "--demo";
    if (demo) {
        // Block the signals before the server's threads start, so that they inherit the mask.
        sigset_t signals = terminationSignals();
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    }
    fixture::FakeMessageServer server;
    fixture::LoginReply reply;
    if (!demo && argc > 1) reply.result = std::stoi(argv[1]);
    server.setLoginReply(reply);
    std::printf("listening on 127.0.0.1:%u\n", server.port());
    if (demo) {
        server.setAcceptedLogin(fixture::LoginCredentials{kDemoEnterprise, kDemoUser, kDemoDigest});
        std::printf("log in with enterprise ID \"%s\", user ID \"%s\" and password \"%s\"\n", kDemoEnterprise,
                    kDemoUser, kDemoPassword);
    }
    std::fflush(stdout);
    if (demo) {
        using namespace std::chrono_literals;
        fixture::DemoWebHost web([&server] { return server.acceptedLogin(); },
                                 [](const std::string& request) {
                                     std::printf("web host: %s\n", request.c_str());
                                     std::fflush(stdout);
                                 });
        std::printf("web host on %s\nuploads kept in %s\n", web.address().c_str(), web.folder().c_str());
        std::fflush(stdout);
        fixture::DemoScene scene(server, kDemoUser, web.address(), 3s, 60s);
        waitForTermination();
    } else {
        waitForStdinEnd();
    }
    for (const auto& frame : server.frames())
        std::printf("frame 0x%04x seq %d, %zu body bytes\n", frame.command, frame.seq, frame.body.size());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return serve(argc, argv);
    } catch (const std::exception& e) {
        // Caught, so that what the servers hold is let go on the way out.
        std::fprintf(stderr, "fake message server: %s\n", e.what());
        return 1;
    }
}
