// The fake message server as a program: prints its port, accepts logins with
// the result given as the first argument (default 1), and prints every client
// frame's command when standard input ends.

#include "tests/support/fake_message_server/FakeMessageServer.h"

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    fixture::FakeMessageServer server;
    fixture::LoginReply reply;
    if (argc > 1) reply.result = std::stoi(argv[1]);
    server.setLoginReply(reply);
    std::printf("listening on 127.0.0.1:%u\n", server.port());
    std::fflush(stdout);
    for (std::string line; std::getline(std::cin, line);) {
    }
    for (const auto& frame : server.frames())
        std::printf("frame 0x%04x seq %d, %zu body bytes\n", frame.command, frame.seq, frame.body.size());
    return 0;
}
