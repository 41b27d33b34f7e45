// The HTTP fixture as a program: serves the files below ROOT by their relative
// paths, plus "/redirect" (302 to "/"), "/truncated", "/stall", "/endless"
// and "/trickle" (a byte a second), until it
// receives SIGINT or SIGTERM; then lists the requests it read.

#include "HttpFixture.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr); // before the fixture starts its threads

    testsupport::HttpFixture fixture;
    if (argc > 1) {
        fs::path root = argv[1];
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream content;
            content << in.rdbuf();
            fixture.serve("/" + fs::relative(entry.path(), root).generic_string(), content.str());
        }
    }
    fixture.redirect("/redirect", fixture.url("/"));
    fixture.truncate("/truncated", "part of a body", 1000);
    fixture.stall("/stall");
    fixture.endless("/endless");
    fixture.trickle("/trickle", std::chrono::seconds(1));
    std::cout << "listening on " << fixture.url("/") << std::endl;

    int received = 0;
    sigwait(&signals, &received);
    for (const auto& request : fixture.requests())
        std::cout << request.method << ' ' << request.target << ' ' << request.version << ", "
                  << request.body.size() << " body bytes\n";
    return 0;
}
